/*
 * Forwards tracking events, ad revenue and purchases to the attribution service, and tells which
 * campaign led to the install. `Initialize` sets up the AppsFlyer object and subscribes the
 * functions here to the event hub, so most of the work is driven by hub events. Until that object
 * exists, sends are dropped and not kept for later.
 */
#include "nuvolo/attribution/attribution_manager.h"

#include "common/number_text.h"
#include "engine/core/engine.h"
#include "nuvolo/analytics/facebook_platform.h"
#include "nuvolo/attribution/nuvolo_apps_flyer_obj.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/sdk/nuvolo_sdk.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/sdk/uri.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo::AttributionManager {
namespace {

// The object's presence in the registry is the only mark of a start; there is no separate flag.
bool IsStarted() { return TheRegistry().Find<NuvoloAppsFlyerObj>() != nullptr; }

void Send(const std::string& name, const ServiceParams& values) {
  if (IsStarted()) Service<AttributionService>().SendEvent(name, values);
}

}  // namespace

void Initialize() {
  const NuvoloSettings& settings = NuvoloSettings::Instance();
  // Without a key nothing is subscribed, and every later send is ignored. The second test keeps a
  // repeated call from subscribing the handlers twice.
  if (settings.AppsFlyerDevKey().empty() || IsStarted()) return;

  auto& instance = PerLaunch<NuvoloAppsFlyerObj>();
  instance.Initialize(settings.AppsFlyerDevKey(), settings.IOSAppId, NuvoloSdk::IsDebugMode());

  NuvoEventHandler& hub = NuvoEventHandler::Instance();
  // The handlers are free functions; the instance is passed along as the subscriber.
  hub.OnAdTrackEvent.Subscribe(instance, AdTrackEvent);
  hub.OnTrackEvent.Subscribe(instance, TrackEvent);
  hub.OnTrackRevenueEvent.Subscribe(instance, TrackRevenueEvent);
  hub.OnPurchaseTrackEvent.Subscribe(instance, PurchaseEvent);
}

void TrackEvent(const std::string& eventToken) { Send(eventToken, {}); }

void TrackRevenueEvent(const std::string& eventToken, const std::string& currency, double value) {
  Send(eventToken, {{"af_currency", currency}, {"af_revenue", FloatText(value)}});
}

// Uses the service's ad revenue call and not `Send`, so it makes the same check for a start
// itself.
void AdTrackEvent(const AdImpression& impression) {
  if (!IsStarted()) return;
  Service<AttributionService>().LogAdRevenue(
      {impression.network, kMediationPlatform, kRevenueCurrency, impression.revenue},
      {{"country", StatusManager::GetCountry()},
       {"ad_unit", impression.unitId},
       {"ad_type", impression.adType},
       {"placement", impression.placement}});
}

// Each record counts as one item, so the quantity is fixed at "1" and the price is the whole
// revenue.
void PurchaseEvent(const PurchaseRecord& purchase) {
  Send("af_purchase", {{"af_currency", purchase.currency},
                       {"af_revenue", FloatText(purchase.price)},
                       {"af_quantity", "1"},
                       {"af_order_id", purchase.transactionId},
                       {"af_content_id", purchase.productId},
                       {"af_content_type", purchase.productName},
                       {"nuvo_purchase_scene", purchase.cart}});
}

std::string GetCampaign() {
  if (Prefs().HasKey(FacebookPlatform::kCampaignKey)) {
    return Uri::Parse(Prefs().GetString(FacebookPlatform::kCampaignKey))
        .QueryValue("campaign", kOrganicCampaign);
  }
  return Prefs().GetString(NuvoloAppsFlyerObj::kCampaignKey, kOrganicCampaign);
}

}  // namespace sumweave::Nuvolo::AttributionManager
