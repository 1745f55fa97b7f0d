/*
 * Shows the amount that the config sets for a video, and once the video has earned it, lets the
 * coins fly from the picture and closes.
 */
#include "screens/offers/video_coin_dialog.h"

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "game/economy/reward_config.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/publishing/placement.h"

namespace sumweave {

void VideoCoinDialog::OnCreate() {
  VideoOfferDialog::OnCreate();
  m_VideoBtn->AddListener([this] {
    ShowVideo(Placement::Rewarded::Coin, m_From, [this](const RewardData& reward) { OnGain(reward); });
  });
}

void VideoCoinDialog::OnShow(const BoxedList& param) {
  m_From = param.Get<int>(0).value_or(CoinFrom::kCounterVideo);
  m_CoinImage->SetSprite(AssetManager::Instance().GetCurrencySprite(CurrencyType::Coin)).SetNativeSize();
  ShowAmount(*m_NumText, CurrencyConfig::GetVideoToNum(CurrencyType::Coin));
}

void VideoCoinDialog::OnGain(const RewardData& reward) {
  // The number that flies is the one in the reward, not the one on the label. The start position
  // is read while the dialog is still open.
  EventManager::Instance().TriggerEvent(
      EventName::PlayAddCurrencyAni,
      {CurrencyType::Coin, reward.Num, m_CoinImage->GetNode().WorldPosition()});
  CloseSelf();
}

}  // namespace sumweave
