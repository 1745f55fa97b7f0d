/*
 * The plain reward is shown first, and the claim part comes in late, so that the video offer is
 * seen before it. If the video is watched, the stored reward is multiplied, the new number pulses
 * in and the panel closes itself. OnShow keeps the placement, source and ratio that the button's
 * callback reads later.
 */
#include "screens/offers/video_reward_panel.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/economy/reward_center.h"
#include "game/frame/button_touch_effect.h"

namespace sumweave {
namespace {

constexpr float kClaimDelay = 1;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.4f;

}  // namespace

void VideoRewardPanel::OnCreate() {
  RewardPanel::OnCreate();
  m_VideoBtn->AddListener([this] {
    RewardCenter::ShowRewardedAd(m_Placement, Guard([this](const RewardData&) { OnGain(); }), m_From, false);
  });
}

void VideoRewardPanel::OnShow(const BoxedList& param) {
  m_Placement = param.Get<std::string>(0).value_or("");
  m_From = param.Get<int>(1).value_or(0);
  const auto reward = RewardCenter::GetVideoReward(m_Placement, m_From, false);
  // With no reward for this placement the panel closes at once, and none of the set-up below runs.
  if (!reward) return CloseSelf();
  ShowReward(*reward, param.Get<Vec2>(2).value_or(Vec2{}));

  m_VideoRatio = RewardCenter::GetVideoRatio(m_Placement);
  m_VideoText->SetText(fmt::format("×{}", m_VideoRatio));
  m_BtnContentObj->SetActive(true);
  ResetPopIn(*m_VideoContent);
  // Stays blocked until OnShowOver has popped it in.
  m_ClaimContent->SetInteractable(false);
}

void VideoRewardPanel::OnShowOver() {
  PlayEntrance(*m_VideoContent).AppendInterval(kClaimDelay).Append(PopIn(*m_ClaimContent)).OnComplete([this] {
    m_ClaimContent->SetInteractable(true);
  });
}

void VideoRewardPanel::OnGain() {
  // The data changes before the animation, but the label is refreshed only at the top of the
  // pulse: 0.4 s up to 1.2, the new number, 0.4 s back to 1, then the close.
  m_RewardData = m_RewardData.GetRatio(m_VideoRatio, m_From);
  GetNode().SetInteractable(false);
  m_BtnContentObj->SetActive(false);
  Node& amount = m_NumText->GetNode();
  Sequence(*this)
      .Append(TweenScale(amount, kPulseScale, kPulseTime))
      .AppendCallback([this] { ShowRewardNum(); })
      .Append(TweenScale(amount, 1, kPulseTime))
      .OnComplete([this] { CloseSelf(); });
}

void VideoRewardPanel::OnClose(Sequence* sequence) {
  RewardCenter::ClearRewardedHandler();
  RewardPanel::OnClose(sequence);
}

}  // namespace sumweave
