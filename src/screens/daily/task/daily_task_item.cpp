/*
 * Shows one task as it was last seen and animates it to the present. ShowUI draws the old values
 * and then puts the new ones in the fields, which from there on run ahead of the screen.
 * PlayProgressAni turns the difference into a count, a pause and a check mark, followed by the
 * tween from the function given to Init.
 */
#include "screens/daily/task/daily_task_item.h"

#include "common/extension_method.h"
#include "common/extension_method_motix.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/daily_task_data.h"
#include "game/frame/audio_manager.h"
#include "game/frame/language_controller.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr Color kCountColor = Color::Hex(0x080808);
constexpr Color kRisingColor = Color::Hex(0x60C436);

constexpr float kCountTime = 0.4f;
constexpr float kSwellTime = 0.16f;
constexpr float kSwellScale = 1.3182f;
constexpr float kPauseBeforeCheck = 0.25f;
constexpr float kTinyScale = 0.2f;

}  // namespace

// Must run before a check mark is animated, since calling an empty std::function throws.
void DailyTaskItem::Init(int index, std::function<Tween()> progressFunc) {
  m_ProgressFunc = std::move(progressFunc);
  m_LineObj->SetActive(index > 0);
}

void DailyTaskItem::ShowUI(const DailyTaskData& data, bool isNew) {
  m_Config = data.Config;
  m_IsNowDone = data.IsLastDone && !isNew;
  m_NowProgress = data.LastProgress;
  UpdateUI();

  m_HasProgressAni = m_HasDoneAni = false;
  if (m_IsNowDone) return;
  // With a snapshot of 2 and a progress of 5, the label still reads 2, and the two fields now hold
  // 2 and 5, the ends of the count.
  m_LastProgress = std::exchange(m_NowProgress, data.Progress);
  m_HasProgressAni = m_LastProgress != m_NowProgress;
  m_HasDoneAni = m_IsNowDone = data.IsRewarded;
}

void DailyTaskItem::UpdateUI() {
  m_TitleText->SetText(Translate(m_Config->Description, m_Config->TargetCount));
  ExtensionMethod::ShowProgress(*m_ProgressText, m_NowProgress, m_Config->TargetCount);
  m_ProgressText->SetColor(kCountColor);
  m_ProgressText->GetNode().SetActive(!m_IsNowDone).SetScale(1);
  m_DoneImage->SetColor({});
  m_DoneImage->GetNode().SetActive(m_IsNowDone).SetScale(1);
}

Tween DailyTaskItem::PlayProgressAni() {
  Sequence sequence(*this);
  if (m_HasProgressAni) sequence.Append(PlayNumAni());
  if (m_HasProgressAni && m_HasDoneAni) sequence.AppendInterval(kPauseBeforeCheck);
  if (m_HasDoneAni) sequence.Append(PlayCheckedAni());
  return sequence;
}

// The colour takes 0.2 each way and the scale 0.16 up and 0.24 back, so both end with the count at
// 0.4.
Tween DailyTaskItem::PlayNumAni() {
  Label& count = *m_ProgressText;
  return Sequence(*this)
      .AppendCallback([] { AudioManager::Instance().PlayAudioEffect("num_increase"); })
      .Insert(0, ExtensionMethodMotix::DOTextProgress(count, m_LastProgress, m_NowProgress,
                                                      m_Config->TargetCount, kCountTime))
      .Insert(0, TweenColor(count, kRisingColor, kCountTime / 2))
      .Insert(kCountTime / 2, TweenColor(count, kCountColor, kCountTime / 2))
      .Insert(0, TweenScale(count.GetNode(), kSwellScale, kSwellTime))
      .Insert(kSwellTime, TweenScale(count.GetNode(), 1, kCountTime - kSwellTime));
}

// The mark appears at frame 2, while the count is still fading, and reaches full size at frame 18.
// UpdateUI then hides the count and resets its colour and scale. m_ProgressFunc is called while
// the sequence is being built, not when the mark lands.
Tween DailyTaskItem::PlayCheckedAni() {
  Node& mark = m_DoneImage->GetNode();
  const auto showMark = [this] {
    AudioManager::Instance().PlayAudioEffect("complete_banner");
    m_DoneImage->SetColor(GameConst::HideColor);
    m_DoneImage->GetNode().SetActive(true).SetScale(kTinyScale);
  };
  return Sequence(*this)
      .Insert(0, TweenColor(*m_ProgressText, kRisingColor.WithAlpha(0), Frames(5)))
      .Insert(0, TweenScale(m_ProgressText->GetNode(), kTinyScale, Frames(5)))
      .InsertCallback(Frames(2), showMark)
      .Insert(Frames(2), TweenScale(mark, 0.9f, Frames(7)))
      .Insert(Frames(2), TweenOpacity(*m_DoneImage, 1, Frames(7)))
      .Insert(Frames(9), TweenScale(mark, 1, Frames(9)))
      .AppendCallback([this] { UpdateUI(); })
      .Append(m_ProgressFunc());
}

}  // namespace sumweave
