/*
 * Presents one reward in two stages. ShowReward fills in the content and hides it at the start
 * position, then PlayEntrance brings it in and gives the input back at the end. Closing announces
 * itself and sends the amount on to the matching counter by an event.
 */
#include "screens/offers/reward_panel.h"

#include <fmt/format.h>

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"

namespace sumweave {
namespace {

constexpr float kPeakScale = 1.31f;
constexpr float kFadeTime = Frames(7);
constexpr float kGrowTime = Frames(13);
constexpr float kSettleTime = Frames(12);
constexpr float kLeapOutTime = Frames(7);
constexpr float kLeapInTime = Frames(6);
// The share of its way that the reward has left once it has leapt out.
constexpr float kWayLeft = 25.0f / 131;

}  // namespace

void InsertRewardLeap(Sequence& sequence, Node& reward, Vec2 slot) {
  const Vec2 offset = reward.AnchoredPosition() - slot;
  // The offset is read when this is called, so the reward must already stand at its start. From
  // 262 away it is 50 from the slot after 7 frames and there after 13, just as its scale peaks at
  // 1.31. By frame 25 it is back at 1.
  sequence.Insert(0, TweenAnchoredPosition(reward, slot + offset * kWayLeft, kLeapOutTime))
      .Insert(kLeapOutTime, TweenAnchoredPosition(reward, slot, kLeapInTime))
      .Insert(0, TweenScale(reward, kPeakScale, kGrowTime))
      .Insert(kGrowTime, TweenScale(reward, 1, kSettleTime));
}

void RewardPanel::OnCreate() {
  m_ClaimBtn->AddListener([this] { CloseSelf(); });
}

void RewardPanel::OnShow(const BoxedList& param) {
  const auto reward = param.Get<RewardData>(0);
  if (!reward) return CloseSelf();
  ShowReward(*reward, param.Get<Vec2>(1).value_or(Vec2{}));
}

void RewardPanel::ShowReward(const RewardData& reward, Vec2 startPos) {
  m_RewardData = reward;
  m_RewardImage->SetSprite(AssetManager::Instance().GetRewardSprite(reward.Type));
  ShowRewardNum();
  // Everything starts out invisible, since the entrance begins only in OnShowOver.
  m_DialogBackground->GetCanvasGroup().SetAlpha(0);
  m_RewardContent->SetWorldPosition(startPos).SetScale(0).SetAlpha(0);
  ResetPopIn(*m_TitleContent);
  ResetPopIn(*m_ClaimContent);
}

void RewardPanel::ShowRewardNum() { m_NumText->SetText(fmt::format("+{}", m_RewardData.Num)); }

Sequence RewardPanel::PlayEntrance(Node& firstButton) {
  // Blocks taps until the callback at the end. A panel that has begun to close by then stays
  // blocked.
  GetNode().SetInteractable(false);
  Sequence entrance(*this);
  InsertRewardLeap(entrance, *m_RewardContent, {});
  return entrance.Insert(0, TweenAlpha(*m_RewardContent, 1, kFadeTime))
      .Insert(kGrowTime, TweenAlpha(m_DialogBackground->GetCanvasGroup(), 1, kSettleTime))
      .Insert(Frames(22), PopIn(*m_TitleContent))
      .Insert(Frames(32), PopIn(firstButton))
      .AppendCallback([this] { GetNode().SetInteractable(!IsClosing()); });
}

void RewardPanel::OnClose(Sequence*) {
  EventManager& events = EventManager::Instance();
  events.TriggerEvent(EventName::OnRewardPanelClose);
  // The close event above goes out even for an amount of 0, but nothing flies then. Other reward
  // types than the two below send no fly-in either.
  if (m_RewardData.Num == 0) return;
  const Vec2 startPos = m_RewardImage->GetNode().WorldPosition();
  if (m_RewardData.Type == RewardType::Hint) {
    events.TriggerEvent(EventName::PlayAddPropAni, {PropType::Hint, m_RewardData.Num, startPos});
  } else if (m_RewardData.Type == RewardType::Coin) {
    events.TriggerEvent(EventName::PlayAddCurrencyAni, {CurrencyType::Coin, m_RewardData.Num, startPos});
  }
}

}  // namespace sumweave
