/*
 * Offers tickets in two ways that meet in OnGetHeart, which notes the gain and closes the dialog.
 * A done action decides how the gain is shown. Without one, tickets fly to the counter; with one,
 * the counter is only refreshed, and the action runs once the dialog has closed.
 */
#include "screens/offers/video_heart_dialog.h"

#include "common/event_manager.h"
#include "common/extension_method.h"
#include "engine/ui/image.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/reward_config.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/placement.h"

namespace sumweave {
namespace {

constexpr int kSmallSprite = 2;

}  // namespace

void VideoHeartDialog::OnCreate() {
  VideoOfferDialog::OnCreate();
  m_VideoBtn->AddListener([this] { OnClickVideoBtn(); });
  m_BuyBtn->AddListener([this] { OnClickBuyBtn(); });
}

void VideoHeartDialog::OnShow(const BoxedList& param) {
  m_HeartType = param.Get<HeartType>(0).value_or(HeartType::Ticket);
  // The config is used below and in OnClickBuyBtn without a null check, so each type that is
  // passed in needs one.
  m_HeartConfig = HeartConfig::GetConfig(m_HeartType);
  m_IsEntrance = param.Get<bool>(1).value_or(false);
  m_DoneAction = param.GetAction(2);
  // Cleared on each showing, or an earlier gain would let the done action run after a plain close.
  m_HasGet = false;

  const AssetManager& assets = AssetManager::Instance();
  m_HeartImage->SetSprite(assets.GetHeartSprite(m_HeartType)).SetNativeSize();
  m_VideoHeartImage->SetSprite(assets.GetHeartSprite(m_HeartType, kSmallSprite)).SetNativeSize();
  m_BuyHeartImage->SetSprite(assets.GetHeartSprite(m_HeartType, kSmallSprite)).SetNativeSize();
  m_CurrencyImage->SetSprite(assets.GetCurrencySprite(m_HeartConfig->BuyCurrency, kSmallSprite))
      .SetNativeSize();
  ShowAmount(*m_VideoToNumText, m_HeartConfig->VideoToNum);
  ShowAmount(*m_BuyNumText, m_HeartConfig->BuyNum);
  ExtensionMethod::ShowNum(*m_PriceText, m_HeartConfig->BuyPrice, false);
}

// With a done action no tickets fly. The wallet then refreshes the counter itself, once it really holds them.
void VideoHeartDialog::OnClickVideoBtn() {
  const int from = m_IsEntrance ? TicketFrom::kCounterVideo : TicketFrom::kPlayVideo;
  const auto gain = [this](const RewardData& reward) { OnGetHeart(reward.Num); };
  ShowVideo(Placement::Rewarded::Ticket, from, gain, m_DoneAction != nullptr);
}

void VideoHeartDialog::OnClickBuyBtn() {
  const int from = m_IsEntrance ? TicketFrom::kCounterBought : TicketFrom::kPlayBought;
  if (!ConsumableManager::Instance().UseCurrency(m_HeartType, from)) {
    // When the wallet can't pay, the coin offer opens and this dialog stays, so the player can try
    // again with the new coins.
    return UIManager::Instance().ShowUI(Dialog::VideoCoin, {CoinFrom::kTicketOfferVideo});
  }
  // Stands in for the flight that OnGetHeart leaves out, as the counter would otherwise keep its
  // old number.
  if (m_DoneAction) EventManager::Instance().TriggerEvent(EventName::UpdateHeartNum, m_HeartType);
  OnGetHeart(m_HeartConfig->BuyNum);
}

void VideoHeartDialog::OnGetHeart(int num) {
  // Must be set before CloseSelf, because OnCloseOver reads it.
  m_HasGet = true;
  if (!m_DoneAction) {
    EventManager::Instance().TriggerEvent(EventName::PlayAddHeartAni,
                                          {m_HeartType, num, m_HeartImage->GetNode().WorldPosition()});
  }
  CloseSelf();
}

void VideoHeartDialog::OnCloseOver() {
  if (m_HasGet) CallOnce(m_DoneAction);
}

}  // namespace sumweave
