/*
 * Shows the store's price for the removal of ads, and closes on the event that reports the
 * purchase, not on the tap that starts it.
 */
#include "screens/offers/no_ads_dialog.h"

#include "common/event_manager.h"
#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/iap_manager.h"

namespace sumweave {

void NoAdsDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_BuyBtn->AddListener([this] { OnClickBuyBtn(); });
  EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_PURCHASE_SUCCESS, *this,
                                         &NoAdsDialog::OnPurchaseSuccess);
}

void NoAdsDialog::OnShow(const BoxedList& param) {
  m_From = param.Get<int>(0).value_or(0);
  m_CloseAction = param.GetAction(1);
  m_ProductData = IAPManager::Instance().GetNoAdsProduct();
  // Without a product nothing is priced or reported, but the close action is already stored, so
  // OnCloseOver can still run it.
  if (!m_ProductData) return CloseSelf();
  m_PriceText->SetPlainText(IAPManager::Instance().GetLocalizedPrice(m_ProductData->productId));
  AnalyticTools::NoAdsOpen(m_From);
}

void NoAdsDialog::OnClickBuyBtn() {
  IAPManager::Instance().BuyProduct(m_ProductData->productId, std::to_string(m_From));
}

void NoAdsDialog::OnPurchaseSuccess(const EventInfo& info) {
  // Compares addresses, so the purchase of another product leaves the dialog open.
  if (info.Value.As<const ProductData*>() == m_ProductData) CloseSelf();
}

}  // namespace sumweave
