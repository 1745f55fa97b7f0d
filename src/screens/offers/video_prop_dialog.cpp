/*
 * Both buttons ask the base class to show a rewarded video and hand it the same gain callback, so
 * OnGain tells the two outcomes apart by the reward's type alone. OnShow stores the prop type,
 * which sets the amount on the label and later picks the prop that flies in.
 */
#include "screens/offers/video_prop_dialog.h"

#include "common/event_manager.h"
#include "game/economy/reward_config.h"
#include "game/frame/button_touch_effect.h"
#include "game/publishing/placement.h"

namespace sumweave {
namespace {

// Time for the coins to reach the dialog's own counter.
constexpr float kCoinCloseDelay = 1;

}  // namespace

void VideoPropDialog::OnCreate() {
  VideoOfferDialog::OnCreate();
  const auto gain = [this](const RewardData& reward) { OnGain(reward); };
  m_VideoCoinBtn->AddListener(
      [this, gain] { ShowVideo(Placement::Rewarded::Coin, CoinFrom::kHintOfferVideo, gain); });
  m_VideoPropBtn->AddListener([this, gain] { ShowVideo(Placement::Rewarded::Hint, HintFrom::kVideo, gain); });
}

void VideoPropDialog::OnShow(const BoxedList& param) {
  // With no prop type in the parameters the dialog falls back to the hint.
  m_PropType = param.Get<PropType>(0).value_or(PropType::Hint);
  ShowAmount(*m_CurrencyNumText, CurrencyConfig::GetVideoToNum(CurrencyType::Coin));
  ShowAmount(*m_PropNumText, PropConfig::GetVideoToNum(m_PropType));
}

void VideoPropDialog::OnGain(const RewardData& reward) {
  const Vec2 startPos = m_PreviewCoinRect->WorldPosition();
  if (reward.Type == RewardType::Coin) {
    // The dialog stays open for another second while the coins fly, so its input is blocked to
    // keep a second video from being started in that time.
    GetNode().SetInteractable(false);
    EventManager::Instance().TriggerEvent(EventName::PlayAddCurrencyAni,
                                          {CurrencyType::Coin, reward.Num, startPos});
    CallAfter(*this, kCoinCloseDelay, [this] { CloseSelf(); });
  } else {
    // The start position was read at the top, so the fly-in doesn't need the dialog's nodes after
    // the close.
    CloseSelf();
    EventManager::Instance().TriggerEvent(EventName::PlayAddPropAni, {m_PropType, reward.Num, startPos});
  }
}

}  // namespace sumweave
