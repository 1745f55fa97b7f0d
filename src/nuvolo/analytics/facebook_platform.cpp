/*
 * Reports events, purchases and conversions to the social network's service, and handles the
 * deferred deep link it delivers after the start. `Init` activates the app, asks for that link and
 * then tells the caller. A link of the expected form becomes a `trafficsource` event through
 * `AnalyticsManager`, a stored preference and an attribution change. The conversion methods are
 * static and depend on the registered service, not on a platform object.
 */
#include "nuvolo/analytics/facebook_platform.h"

#include "common/number_text.h"
#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/uri.h"
#include "services/social_service.h"

namespace sumweave::Nuvolo {
namespace {

constexpr char kFacebookTag[] = "FacebookPlatform";

SocialService& Social() { return Service<SocialService>(); }

// Asks the registry, so a service that is not registered counts as not running.
bool IsRunning() {
  const SocialService* service = TheRegistry().Find<SocialService>();
  return service && service->IsInitialized();
}

// Standard events carry neither a value nor parameters. While the service is down they are dropped
// without a log line.
void SendStandardEvent(const std::string& appEvent, std::string_view logWord) {
  if (!IsRunning()) return;
  Social().LogAppEvent(appEvent, std::nullopt, {});
  NuvoLogger::Log(kFacebookTag, logWord);
}

void DeepLinkCallback(const DeferredLink& link) {
  NuvoLogger::Log(kFacebookTag, "Deep link target: " + link.targetUrl);
  NuvoLogger::Log(kFacebookTag, "Deep link: " + link.url);
  const Uri target = Uri::Parse(link.targetUrl);
  // Links of any other form are logged and go no further, so they leave the stored campaign as it
  // was.
  if (target.scheme != "analysis" || target.host != "authority") return;
  if (target.isQueryMalformed) AnalyticsManager::SendException("Malformed query in a deep link");

  EventParams params;
  Attribution attribution;
  for (const char* name : {"campaign", "adset", "ad"}) {
    attribution[name] = target.QueryValue(name, "null");
    params.Set(name, attribution[name]);
  }
  AnalyticsManager::SendEvent("trafficsource", params);
  // The whole address is stored, and `AttributionManager::GetCampaign` later picks the campaign
  // out of it. It is written before the attribution change is announced, so a listener that asks
  // then finds the new link.
  Prefs().SetString(FacebookPlatform::kCampaignKey, link.targetUrl);
  NuvoEventHandler::AttributionChangeEvent(attribution);
}

}  // namespace

void FacebookPlatform::Init(std::function<void()> onInitializeComplete) {
  const auto onStarted = Guard([onInitializeComplete] {
    // The completion carries no result, so the service itself is asked whether it started. On
    // failure `onInitializeComplete` is not called, and `AnalyticsManager` does not list this back
    // end.
    if (!IsRunning()) return NuvoLogger::Log(kFacebookTag, "Failed to initialize");
    Social().ActivateApp();
    NuvoLogger::Log(kFacebookTag, "App activated");
    Social().FetchDeferredLink(DeepLinkCallback);
    Call(onInitializeComplete);
  });
  // A service that already runs is not started again, but the steps after the start still happen.
  if (IsRunning()) return onStarted();
  Social().Init(onStarted);
  NuvoLogger::Log(kFacebookTag, "Initializing with app id " + Social().AppId());
}

void FacebookPlatform::SendEvent(const std::string& eventName, const EventParams& parameters) {
  if (!IsRunning()) return;
  const ParamValue* valueParam = parameters.Find("value");
  // The value is read through its text, so the number 2.5 and the text "2.5" give the same result.
  const std::optional<float> value = valueParam ? ParseFloat(valueParam->Text()) : std::nullopt;

  if (eventName == EventConst::AdImpression) {
    if (!value) return LogWarning("An ad impression without a value was not sent to the social network");
    // An ad impression goes out with its value and currency alone; the event's other parameters
    // are left out.
    return Social().LogAppEvent("AdImpression", value, {{"fb_currency", kRevenueCurrency}});
  }
  EventParams rest = parameters;
  rest.Remove("value");
  // An empty optional compares as less than 0, so a missing, zero or negative value is sent as no
  // value. The parameter was removed above, so a positive value goes out once, as the event's sum.
  Social().LogAppEvent(eventName, value > 0 ? value : std::nullopt, rest.ForService());
}

void FacebookPlatform::Purchase(const PurchaseRecord& purchase) {
  Social().LogPurchase(purchase.price, purchase.currency,
                       {{"transactionId", purchase.transactionId},
                        {"productId", purchase.productId},
                        {"productName", purchase.productName},
                        {"cart", purchase.cart}});
}

void FacebookPlatform::SendRemoveAd() {
  SendStandardEvent("fb_mobile_complete_registration", "CompletedRegistration");
}

void FacebookPlatform::SendDailyInterstitialEvent() {
  SendStandardEvent("fb_mobile_add_to_wishlist", "AddedToWishlist");
}

void FacebookPlatform::SendDailyRewardVideoEvent() {
  SendStandardEvent("fb_mobile_add_to_cart", "AddedToCart");
}

void FacebookPlatform::SendRewardedAdShow() {
  SendStandardEvent("fb_mobile_initiated_checkout", "InitiatedCheckout");
}

void FacebookPlatform::SendInterstitialShow() {
  SendStandardEvent("fb_mobile_add_payment_info", "AddedPaymentInfo");
}

void FacebookPlatform::SendLevelComplete() { SendStandardEvent("fb_mobile_level_achieved", "AchievedLevel"); }

// The amount is taken to be in `kRevenueCurrency`. If the remote switch has no value, the fallback
// is off.
void FacebookPlatform::SendIAAAdEvent(float price) {
  if (!IsRunning() || !FirebaseRemoteConfig::GetBoolValue(FirebaseRemoteConfig::fb_ads_to_purchase, false))
    return;
  Social().LogPurchase(price, kRevenueCurrency, {});
  NuvoLogger::Log(kFacebookTag, "Purchase " + FloatText(price));
}

}  // namespace sumweave::Nuvolo
