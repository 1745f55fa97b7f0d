/*
 * Keeps one tray tile in step with its number, the finger and the slot it belongs to. The
 * component's own node is the slot, and m_MoveRect inside it holds the offset from that slot, so a
 * tile goes home by bringing the offset back to zero. Pointer events set m_IsDown and m_IsDrag and
 * are passed to the listener, which answers by calling the movement methods. Those share
 * m_MoveAni, so a new move replaces the one in progress. Init must come before SetData, because
 * gestures and moves use the listener and both parents.
 */
#include "screens/play/tray/num_item.h"

#include "engine/core/node.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_controller.h"
#include "puzzle/board/num_data.h"
#include "puzzle/game_const.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {
namespace {

constexpr float kEnterTime = 0.4f;
constexpr float kTutorialLiftScale = 1.2f;
constexpr int kHighOrder = 4;

}  // namespace

void NumItem::Init(NumListener& listener, Node& restParent, Node& highParent) {
  m_Listener = &listener;
  m_RestParent = &restParent;
  m_HighParent = &highParent;
}

void NumItem::SetData(NumData& numData, float side, Vec2 showPos, bool hasAni) {
  // Ends the press and the tweens left from the view's last use before new data goes in.
  OnRecycle();
  m_NumData = &numData;
  GetNode().SetPivot(Anchor::kTopLeft).Place(Anchor::kTopLeft, showPos, {side, side});
  // A free tile waits at scale 0 for PlayEnterAni. A used number is inactive and keeps scale 1,
  // since PlayEnterAni skips it.
  m_Content->SetActive(numData.IsUseful()).SetScale(hasAni && numData.IsUseful() ? 0 : 1);
  m_MoveRect->SetAnchoredPosition({}).SetScale(1);
  m_ScaleRect->SetScale(side / GameConst::DefaultSide);
  // The touch areas meet in the middle of the gaps.
  m_TouchGraphic->SetMargin(side * GameConst::NumSpacingRatio / 2);
  CellLook::ShowNumber(*m_ShowText, numData.Value());
  UpdateSelected(false);
  // Must follow the SetActive above, because UpdateTouch reads whether m_Content is active.
  SetEnable(true, true);
}

void NumItem::OnRecycle() {
  m_NumData = nullptr;
  LetGo();
  m_EnterAni.Kill();
  m_MoveAni.Kill();
}

Vec2 NumItem::GetPos() const { return m_Content->WorldPosition(); }

void NumItem::SetEnable(bool hasClick, bool hasDrag) {
  m_HasClick = hasClick;
  m_HasDrag = hasDrag;
  UpdateTouch();
}

void NumItem::SetHighLayer(bool isHigh) {
  GetNode().SetSorting(isHigh ? std::optional(Sorting{.order = kHighOrder}) : std::nullopt);
}

void NumItem::PlayEnterAni() {
  if (m_NumData->IsUseful()) m_EnterAni = TweenScale(*m_Content, 1, kEnterTime).SetEase(Ease::OutBack);
}

void NumItem::ResetPos(Vec2 showPos) {
  FinishEnterAni();
  m_MoveAni.Kill();
  // The offset takes up the slot's shift, so the tile doesn't appear to jump. If the slot goes
  // from x = 100 to x = 220, an offset of 0 becomes -120 and the tile still shows at 100.
  m_MoveRect->SetAnchoredPosition(m_MoveRect->AnchoredPosition() + GetNode().AnchoredPosition() - showPos);
  GetNode().SetAnchoredPosition(showPos);
}

void NumItem::PlaySortAni(Vec2 showPos) {
  ResetPos(showPos);
  // The late steps of a hint can sort the tray under a tile that the player has picked up since.
  if (!IsCarried()) PlayDownAni(GameConst::NumSortTime, false);
}

void NumItem::PlayMoveAni(Vec2 targetPos, float time, Action doneAction) {
  LetGo();
  // Touches stay off after the landing too, until UpdateTouch runs again.
  GetNode().SetBlocksTouches(false);
  BeginMove()
      .Append(TweenWorldPosition(*m_MoveRect, targetPos, time).SetEase(Ease::InSine))
      .Join(TweenScale(*m_MoveRect, 1, time))
      .OnComplete([this, doneAction] {
        GetNode().SetParent(*m_RestParent);
        m_Content->SetActive(m_NumData->IsUseful());
        Call(doneAction);
      });
}

void NumItem::PutNumFailure() {
  LetGo();
  PlayDownAni(GameConst::NumBackTime, true);
}

void NumItem::SetTakeDown(Vec2 cellPos) {
  ShowAt(cellPos);
  PutNumFailure();
}

void NumItem::DragCellNum(Vec2 cellPos) {
  ShowAt(cellPos);
  // The press landed on the cell, so OnPointerDown never ran here and both flags are set by hand.
  // Without them Release would return early.
  m_IsDown = m_IsDrag = true;
  UpdateTouch();
  PlayUpAni();
}

// Does nothing without a press, so a second call is harmless. The drag flag is copied because
// LetGo clears it, and LetGo comes before the listener is told, so it can't undo what the listener
// starts.
void NumItem::Release() {
  if (!m_NumData || !m_IsDown) return;
  const bool wasDragged = m_IsDrag;
  LetGo();
  if (wasDragged && m_HasDrag) m_Listener->EndDragNumItem(*m_NumData);
  if (!wasDragged && m_HasClick) m_Listener->ClickNumItem(*m_NumData);
}

void NumItem::OnPointerDown(const PointerEvent&) {
  // A hint takes its tile out of play some time before the tile is seen to leave.
  if (!m_NumData || !m_NumData->IsUseful()) return;
  const TouchType type = m_Listener->GetTouchType();
  // With CanTouch the tile lifts at once. With CellSelected the press is only noted: a release
  // then counts as a click, while OnBeginDrag turns it into a drag.
  m_IsDown = type == TouchType::CanTouch || type == TouchType::CellSelected;
  if (type == TouchType::CanTouch) StartDrag();
}

void NumItem::OnBeginDrag(const PointerEvent&) {
  if (m_IsDown && !m_IsDrag) StartDrag();
}

void NumItem::OnUpdate(float) {
  // During the lift the tween calls FollowPointer itself with a growing share, and this takes over
  // once it ends.
  if (!m_MoveAni.IsActive()) FollowPointer({}, 1);
}

void NumItem::StartDrag() {
  // Set even when dragging is off, so that the release then counts as neither a drag nor a click.
  m_IsDrag = true;
  if (!m_HasDrag) return;
  AudioManager::Instance().PlayAudioEffect("chose");
  m_Listener->BeginDragNumItem(*m_NumData);
  m_MoveRect->SetAnchoredPosition({});
  PlayUpAni();
}

void NumItem::LetGo() {
  m_IsDown = m_IsDrag = false;
  SetUpdating(false);
}

void NumItem::FollowPointer(Vec2 startPos, float progress) {
  // The finger is read anew on each call, so the lift ends above it even if it moves meanwhile.
  // From x = 0 with the finger at x = 80, half the progress gives x = 40.
  const Vec2 finger = m_Content->WorldToLocal(Input::Get().PointerPosition());
  m_MoveRect->SetAnchoredPosition(Lerp(startPos, finger + Vec2{0, GameConst::NumItemUpHeight}, progress));
  m_Listener->DragNumItem(*m_NumData, m_MoveRect->WorldPosition());
}

void NumItem::UpdateTakeDownPos() {
  m_MoveRect->SetAnchoredPosition(m_Content->WorldToLocal(Input::Get().PointerPosition()));
}

void NumItem::ShowAt(Vec2 cellPos) {
  FinishEnterAni();
  m_Content->SetActive(true);
  m_MoveRect->SetWorldPosition(cellPos);
}

void NumItem::UpdateSelected(bool isSelected) {
  m_SelectedObj->SetActive(isSelected);
  m_ShadowImageObj->SetActive(!isSelected);
}

void NumItem::UpdateTouch() {
  GetNode().SetBlocksTouches(m_Content->IsActiveSelf() && (m_HasClick || m_HasDrag));
}

// A tile that is still growing would scale the way to the finger along with itself.
void NumItem::FinishEnterAni() {
  m_EnterAni.Kill();
  m_Content->SetScale(1);
}

Sequence& NumItem::BeginMove() {
  FinishEnterAni();
  if (GetNode().Parent() != m_HighParent) GetNode().SetParent(*m_HighParent);
  return m_MoveAni.Restart(*this);
}

void NumItem::PlayUpAni() {
  const auto lift = std::bind_front(&NumItem::FollowPointer, this, m_MoveRect->AnchoredPosition());
  BeginMove().Append(TweenValue(*this, 0.0f, 1.0f, GameConst::NumUpTime, lift).SetEase(Ease::InSine));
  if (SceneController::Instance().CurrentScene() == GameScene::Guide) {
    // PlayDownAni and PlayMoveAni bring this scale back to 1.
    m_MoveAni.Join(TweenScale(*m_MoveRect, kTutorialLiftScale, GameConst::NumUpTime));
  }
  UpdateSelected(true);
  SetUpdating(true);
}

void NumItem::PlayDownAni(float time, bool isUp) {
  BeginMove()
      .Append(TweenAnchoredPosition(*m_MoveRect, {}, time))
      .Join(TweenScale(*m_MoveRect, 1, time))
      .OnComplete([this] {
        GetNode().SetParent(*m_RestParent);
        UpdateTouch();
      });
  // BeginMove has already put the tile under m_HighParent, so it becomes the last among the tiles
  // moving there.
  if (isUp) GetNode().SetAsLastSibling();
  UpdateSelected(false);
}

}  // namespace sumweave
