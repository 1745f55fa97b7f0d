#include "screens/home/no_ads_btn.h"

#include "common/event_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/iap_manager.h"

namespace sumweave {
namespace {

// Where the offer was opened from, for analytics.
constexpr int kFromHome = 0;

}  // namespace

void NoAdsBtn::OnStart() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

// The component lies above the button, so that hiding the button doesn't end the subscription.
void NoAdsBtn::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE, *this,
                                         [this] { UpdateState(); });
}

void NoAdsBtn::OnDisable() {
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE, *this);
}

void NoAdsBtn::UpdateState() { m_Obj->SetActive(!IAPManager::IsRemoveAd()); }

void NoAdsBtn::OnClickBtn() { UIManager::Instance().ShowUI(Dialog::NoAds, {kFromHome}); }

}  // namespace sumweave
