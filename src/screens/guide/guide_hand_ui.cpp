/*
 * Plays the tutorial hand's two looping gestures on one shared sequence, m_Ani. Both Show
 * overloads start with BeginGesture, which switches the parts off and restarts the sequence, and
 * then append waits and callbacks that fire the animator's triggers. The finger's own motion is
 * defined next to the template, so the waits here have to fit its lengths.
 */
#include "screens/guide/guide_hand_ui.h"

#include "engine/core/node.h"
#include "engine/ui/animator.h"
#include "puzzle/board/num_data.h"
#include "puzzle/game_const.h"
#include "screens/guide/sample_cell_item.h"
#include "screens/play/board/cell_look.h"
#include "screens/play/tray/num_item.h"

namespace sumweave {
namespace {

// The tap motion takes four reach times of 0.25 s, 1 s in all; a shorter wait would switch the
// hand off before it has faded.
constexpr float kTapTime = 1;
constexpr float kDropTime = 0.5f;
constexpr float kRestTime = 0.5f;

}  // namespace

void GuideHandUI::Show(Vec2 pos, bool hasCircle, float delayTime) {
  BeginGesture(pos)
      .AppendInterval(delayTime)
      .AppendCallback([this, hasCircle] {
        m_CircleObj->SetActive(hasCircle);
        ShowHand(kTap);
      })
      .AppendInterval(kTapTime)
      .AppendCallback([this] {
        m_MoveRect->SetActive(false);
        m_CircleObj->SetActive(false);
      })
      .AppendInterval(kRestTime);
}

void GuideHandUI::Show(const NumItem* numItem, Vec2 startPos, Vec2 endPos) {
  if (numItem) {
    const Vec2 size = numItem->GetNode().Size();
    m_NumCopy->Show({false, numItem->Data()->Value(), CellLook::kFilled}, 0, size,
                    size.x / GameConst::DefaultSide);
  }
  BeginGesture(startPos)
      .AppendCallback([this] {
        // A later pass finds the copy still on from the pass before, so it is hidden again until
        // the press is over.
        m_NumRect->SetActive(false);
        ShowHand(kCarry);
      })
      .AppendInterval(kPressTime)
      .AppendCallback([this] { m_NumRect->SetActive(true); })
      .Append(TweenWorldPosition(*m_MoveRect, endPos, kCarryTime))
      .AppendCallback([this] { m_HandAni->SetTrigger(kDrop); })
      .AppendInterval(kDropTime)
      .AppendCallback([this] { m_MoveRect->SetActive(false); })
      .AppendInterval(kRestTime);
}

void GuideHandUI::Hide() {
  m_Ani.Kill();
  GetNode().SetActive(false);
}

Sequence& GuideHandUI::BeginGesture(Vec2 pos) {
  GetNode().SetActive(true).SetWorldPosition(pos);
  for (Node* part : {m_MoveRect, m_NumRect, m_CircleObj}) part->SetActive(false);
  m_Ani.Restart(*this).SetLoops(Tween::kForever);
  return m_Ani;
}

void GuideHandUI::ShowHand(const char* trigger) {
  // The last pass of a drag left the carrier at endPos, so each pass first returns it to the
  // gesture's start.
  m_MoveRect->SetAnchoredPosition({}).SetActive(true);
  m_HandAni->SetTrigger(trigger);
}

}  // namespace sumweave
