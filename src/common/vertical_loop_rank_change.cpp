#include <algorithm>
#include <cstdlib>

#include "common/vertical_loop_scroll_rect.h"

namespace sumweave {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kWaitTime = 5 * kFrame;
constexpr float kLegTimePerRow = 0.05f;
constexpr int kFewestTimedRows = 5;
constexpr float kHoldTime = 10 * kFrame;
constexpr float kDropTime = 0.1f;
constexpr float kRowSlideTime = 13 * kFrame;

// Where the flight's two legs end, from the landing point.
constexpr float kFirstLegOffset = -58;
constexpr float kSecondLegOffset = 44;

constexpr float kNearShake = 38;
constexpr float kFarShake = 16;
constexpr float kShakeOutTime = 0.1f;
constexpr float kShakeBackTime = 8 * kFrame;

}  // namespace

// A slot without a cell moves on too, so that a row which scrolls in later is where it should be by then.
bool VerticalLoopScrollRect::CellInfo::UpdateAni(float value) {
  const float before = std::exchange(AniProgress, std::max(AniProgress - value, 0.0f));
  SetRectPos();
  return before >= 1 && AniProgress < 1;
}

void VerticalLoopScrollRect::PlayRankChangeAni(MoverAction itemAction, Action overAction) {
  if (m_ChangeState != ChangeState::Prepared) return Call(overAction);
  StopMovement();
  Node& mover = LiftMover();
  m_ChangeState = ChangeState::Playing;
  const int rows = std::max(std::abs(m_RemoveIndex - m_AddIndex), kFewestTimedRows);
  const float legTime = static_cast<float>(rows) * kLegTimePerRow;

  // The list scrolls only if the new place lies above the middle of the view.
  const float slotY = m_CellInfoList[m_AddIndex].Pos.y;
  Vec2 contentTarget = Content().AnchoredPosition();
  if (contentTarget.y + slotY > (m_CellSize.y - m_Size.y) / 2) contentTarget = CulCenterPosition(m_AddIndex);
  const float landingY = contentTarget.y + slotY;

  m_RankUpAni.Restart(*this)
      .AppendCallback([=, &mover] { Call(itemAction, mover, kWaitTime, legTime, kHoldTime); })
      .AppendInterval(kWaitTime)
      .Append(TweenAnchoredY(mover, landingY + kFirstLegOffset, legTime).SetEase(Ease::OutSine))
      .Append(TweenAnchoredY(mover, landingY + kSecondLegOffset, legTime))
      .AppendInterval(kHoldTime)
      .Append(TweenAnchoredY(mover, landingY, kDropTime))
      .AppendCallback([this] { LandMover(); })
      .Insert(kWaitTime, TweenAnchoredPosition(Content(), contentTarget, 2 * legTime))
      .Insert(kWaitTime, SlidePassedRows(legTime))
      .InsertCallback(kWaitTime + 2 * legTime + kHoldTime + kFrame, [this] {
        for (const int differ : {-2, -1, 1, 2}) PlayItemShakeAni(m_AddIndex + differ, differ);
      });
  m_RankUpAni.OnComplete([this, overAction] {
    m_ChangeState = ChangeState::Idle;
    Call(overAction);
    UpdateCheck(false);
  });
}

// Takes the rising row out of the content, so that it keeps its place on screen while the list scrolls.
Node& VerticalLoopScrollRect::LiftMover() {
  if (!CheckIsShow(m_RemoveIndex)) ScrollTo(CulDownPosition(m_RemoveIndex));
  m_Mover = std::exchange(m_CellInfoList[m_RemoveIndex].Rect, nullptr);
  return m_Mover->SetParent(Viewport(), Keep::WorldPlacement);
}

// Hands each passed row to the slot below, still drawn in its old place. They then slide down one after
// another.
Tween VerticalLoopScrollRect::SlidePassedRows(float legTime) {
  const int rows = m_RemoveIndex - m_AddIndex;
  for (int k = 0; k < rows; ++k) {
    const float delay = legTime * static_cast<float>(k) / static_cast<float>(rows);
    CellInfo& slot = m_CellInfoList[m_RemoveIndex - k];
    slot.AniProgress = 1 + delay / kRowSlideTime;
    slot.AniPos = {0, Pitch()};
    slot.SetRect(std::exchange(m_CellInfoList[slot.Index - 1].Rect, nullptr));
  }

  const float duration = kRowSlideTime + legTime;
  const auto slide = [this, duration, last = 0.0f](float t) mutable {
    const float progress = (t - std::exchange(last, t)) * duration / kRowSlideTime;
    for (int index = m_RemoveIndex; index > m_AddIndex; --index) {
      if (m_CellInfoList[index].UpdateAni(progress)) UpdateCell(index);
    }
  };
  return Tween(*this, duration, nullptr, slide).SetEase(Ease::Linear);
}

void VerticalLoopScrollRect::LandMover() {
  CellInfo& slot = m_CellInfoList[m_AddIndex];
  m_CellPool->RecycleObject(slot.Rect);
  slot.SetRect(&std::exchange(m_Mover, nullptr)->SetParent(Content()));
}

void VerticalLoopScrollRect::PlayItemShakeAni(int index, int differ) {
  if (!CheckIsShow(index)) return;
  const int distance = std::abs(differ);
  const float offset = (distance == 1 ? kNearShake : kFarShake) * (differ < 0 ? 1.0f : -1.0f);
  // By slot, since the cell may be recycled for another row meanwhile.
  const auto displace = [this, index](float y) {
    if (Node* cell = GetCell(index)) cell->SetAnchoredPosition(m_CellInfoList[index].Pos + Vec2{0, y});
  };
  m_ItemAniList.emplace_back(*this)
      .AppendInterval(static_cast<float>(distance - 1) * kFrame)
      .Append(TweenValue(*this, 0.0f, offset, kShakeOutTime, displace))
      .Append(TweenValue(*this, offset, 0.0f, kShakeBackTime, displace));
}

void VerticalLoopScrollRect::StopAni() {
  m_RankUpAni.Kill();
  for (Sequence& shake : m_ItemAniList) shake.Kill();
  m_ItemAniList.clear();
}

}  // namespace sumweave
