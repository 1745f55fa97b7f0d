/*
 * Turns reports about ads into analytics events and passes their revenue on.
 * TriggerAdLifecycleEvent picks a handler by stage, and the handlers build their parameters from a
 * few shared beginnings so that related events keep the same shape. A paid impression has the
 * widest effect: it also reaches attribution, the conversion rules, the social network and the
 * counters. Requests take a separate path, where a fill counts toward the eCPM floors. The history
 * of rewarded impressions is shared for the launch: paid rewarded ads add to it, and the cache
 * limit is read from it.
 */
#include "nuvolo/conversion/ad_events.h"

#include "engine/core/engine.h"
#include "engine/core/utf8.h"
#include "nuvolo/ads/ad_format.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/analytics/facebook_platform.h"
#include "nuvolo/analytics/firebase_platform.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/conversion/rewarded_history.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/status_const.h"

namespace sumweave::Nuvolo::EventManager {
namespace {

using AnalyticsManager::SendEvent;

// Banners go by several names, so whatever is not a full-screen format is one.
AdFormat FormatOf(std::string_view name) { return EnumFromName<AdFormat>(name).value_or(AdFormat::BANNER); }

// These codes are compared with the `format` of the remote rules' eCPM floors and passed on with
// the fill counts, so they must not be renumbered. App-open ads share 2 with banners.
int FillFormatCode(AdFormat format) {
  switch (format) {
    case AdFormat::INTER: return 0;
    case AdFormat::REWARDED: return 1;
    default: return 2;
  }
}

EventParams ImpressionParams(const AdReport& ad) {
  EventParams params = {{"currency", kRevenueCurrency},
                        {"value", ad.revenue},
                        {"ad_source", ad.source},
                        {AdParameter::AdPlatform, kMediationPlatform},
                        {AdParameter::AdFormat, ad.format},
                        {"ad_unit_name", ad.unitId},
                        {AdParameter::AdPlacement, ad.placement},
                        {AdParameter::AdWaterfall, ad.waterfall},
                        {AdParameter::CorvelRequestKey, ad.requestKey}};
  // A cache size of 0 is sent, since an empty cache is a real answer; the default of -1 means that
  // the size is not known.
  if (ad.cacheSize >= 0) params.Set(AdParameter::AdCache, ad.cacheSize);
  return params;
}

// How the events of a single format begin.
EventParams SceneParams(const AdReport& ad) {
  // The keys differ from those of "ad_result": here the placement is the scene, and the unit's ID
  // goes under "placement_id".
  return {{AdParameter::CorvelScene, ad.placement},
          {AdParameter::CorvelRequestKey, ad.requestKey},
          {AdParameter::CorvelAdId, ad.unitId}};
}

// How "ad_result" begins.
EventParams ResultParams(const AdReport& ad) {
  // The outcome is left to the caller, because it depends on how the showing ended.
  return {{AdParameter::AdFormat, ad.format},
          {AdParameter::AdUnitId, ad.unitId},
          {AdParameter::AdPlacement, ad.placement},
          {AdParameter::AdPlatform, ad.source}};
}

void AddRequestParams(EventParams& params, const AdReport& ad) {
  params.Set(AdParameter::AdWaterfall, ad.waterfall);
  params.Set(AdParameter::CorvelRequestKey, ad.requestKey);
}

// Other formats get no reward parameter even if the report holds reward data.
void AddReward(EventParams& params, const AdReport& ad) {
  if (FormatOf(ad.format) == AdFormat::REWARDED && !ad.rewardData.empty()) {
    params.Set(AdParameter::AdReward, ad.rewardData);
  }
}

// The steps up to the scene event run for all formats, so a banner's revenue also counts toward
// the revenue rules. What follows depends on the format, and only full-screen formats feed the
// counting rules.
void OnRevenuePaid(const AdReport& ad) {
  NuvoLogger::Log("NuvoAds", fmt::format("{} value : {}", ad.unitId, ad.revenue));
  SendEvent(EventConst::AdImpression, ImpressionParams(ad));
  NuvoEventHandler::AdTrackEvent({ad.unitId, ad.format, ad.revenue, ad.source, ad.placement});

  TriggerImpressionEvent(ad.revenue);
  TriggerTcpaEvent(ad.revenue);
  TriggerTroasEvent(ad.revenue);
  TriggerFbAdsToPurchaseEvent(static_cast<float>(ad.revenue));

  EventParams scene = SceneParams(ad);
  scene.Set(AdParameter::CorvelStorageTime, ad.storageTime);
  switch (FormatOf(ad.format)) {
    case AdFormat::REWARDED:
      TriggerAccrueEvent(AccrueEventId::Rewarded);
      // False marks this as an ad, which has to be counted until the event is unlocked; a purchase
      // would unlock it at once.
      TriggerFullscreenIAPEvent(ad.revenue, kRevenueCurrency, /*isPurchase=*/false);
      SendEvent(EventConst::CorvelRewardedImpression, scene);
      FacebookPlatform::SendRewardedAdShow();
      // Feeds the history from which RewardedAdsCacheMax works out its limit.
      PerLaunch<RewardedHistory>().CountImpression();
      break;
    case AdFormat::INTER:
      TriggerAccrueEvent(AccrueEventId::Interstitial);
      TriggerFullscreenIAPEvent(ad.revenue, kRevenueCurrency, /*isPurchase=*/false);
      IncrementCounter(StatusConst::Interstitials);
      SendEvent(EventConst::CorvelInterstititalImpression, scene);
      FacebookPlatform::SendInterstitialShow();
      break;
    case AdFormat::BANNER: SendEvent(EventConst::CorvelBannerImpression, scene); break;
    // App-open ads have no scene event, and they do not count toward the full-screen event. Their
    // revenue has already been reported above.
    case AdFormat::APPOPEN: break;
  }
}

// Sends "ad_result" for all formats, then a second event for rewarded and interstitial ads. The
// reason goes into both, under "fail_reason" in the first and "error_massage" in the second, and
// is cut into pieces if it is long.
void OnDisplayFailed(const AdReport& ad) {
  EventParams result = ResultParams(ad);
  result.Set(AdParameter::AdResult, AdResult::Failed);
  AddRequestParams(result, ad);
  DealLongParam(result, AdParameter::FailReason, ad.failReason);
  AddReward(result, ad);
  SendEvent(EventConst::AdResult, result);

  EventParams scene = SceneParams(ad);
  DealLongParam(scene, AdParameter::CorvelErrorMsg, ad.failReason);
  const AdFormat format = FormatOf(ad.format);
  if (format == AdFormat::REWARDED) SendEvent(EventConst::CorvelRewardedDisplayFailed, scene);
  if (format == AdFormat::INTER) SendEvent(EventConst::CorvelInterstititalDisplayFailed, scene);
}

// A rewarded ad sends two events, first "reward_ad_over" with how long it was shown and whether
// the reward was earned, then the "ad_result" that the other formats send too.
void OnDismiss(const AdReport& ad) {
  const bool isRewarded = FormatOf(ad.format) == AdFormat::REWARDED;
  if (isRewarded) {
    EventParams scene = SceneParams(ad);
    scene.Set(AdParameter::CorvelImpressionTime, ad.impressionTime);
    scene.Set(AdParameter::CorvelNetworkName, ad.source);
    scene.Set(AdParameter::CorvelRewarded, ad.isRewardReceived);
    SendEvent(EventConst::CorvelRewardedOver, scene);
  }

  EventParams result = ResultParams(ad);
  AddRequestParams(result, ad);
  AddReward(result, ad);
  // The reward matters for rewarded ads alone. An interstitial has isRewardReceived false and is
  // still a Success; a rewarded ad with the same value is a Break.
  result.Set(AdParameter::AdResult, isRewarded && !ad.isRewardReceived ? AdResult::Break : AdResult::Success);
  SendEvent(EventConst::AdResult, result);
}

}  // namespace

void TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const AdReport& ad) {
  switch (adLifecycle) {
    case AdLifecycle::DisplayFailed: return OnDisplayFailed(ad);
    case AdLifecycle::RevenuePaid: return OnRevenuePaid(ad);
    case AdLifecycle::Dismiss: return OnDismiss(ad);
    default: return;
  }
}

void TriggerAdRequestEvent(const std::string& eventName, const AdRequestReport& request) {
  EventParams params = {{"request_type", request.requestType},
                        {"request_config", request.waterfallConfig},
                        {AdParameter::AdFormat, request.format},
                        {AdParameter::CorvelRequestKey, request.requestKey},
                        {"waterfall", request.waterfall}};
  if (request.cacheSize >= 0) params.Set(AdParameter::AdCache, request.cacheSize);
  // A request that brought no revenue leaves the parameter out instead of sending 0.
  if (request.revenue > 0) params.Set(AdParameter::AdRevenue, request.revenue);
  DealLongParam(params, AdParameter::FailReason, request.failReason);
  SendEvent(eventName, params);

  // Just a fill counts toward the floors; for the other request events the revenue is merely sent.
  if (eventName == EventConst::AdFilled)
    AnalyticFillEcpm(FillFormatCode(FormatOf(request.format)), request.revenue);
}

void TriggerPatchAdDisplayedEvent(const AdReport& ad) {
  SendEvent(EventConst::AdImpressionPatch, ImpressionParams(ad));
}

void SessionStart() { PerLaunch<RewardedHistory>().StartSession(); }

int64_t RewardedAdsCacheMax() { return PerLaunch<RewardedHistory>().CacheMax(); }

// Works on its own copy, so the caller's parameters stay as they were. A version that the caller
// has set wins.
EventParams FillCustomData(EventParams customData) {
  customData.SetIfAbsent("app_version", TheDevice().Facts().appVersion);
  return customData;
}

// With a limit of 100, a text of 250 characters becomes `key_0` and `key_1` with 100 each and
// `key_2` with 50. A text of exactly 100 stays whole under `key`.
void DealLongParam(EventParams& params, std::string_view key, std::string_view text) {
  constexpr size_t kPieceLength = FirebasePlatform::kMaxValueLength;
  // Lengths are counted in decoded characters, because cutting the UTF-8 bytes could split a
  // character in two.
  const std::u32string characters = DecodeUtf8(text);
  const bool isCut = characters.size() > kPieceLength;
  // An empty text has no piece, so the loop adds nothing. The last piece may be shorter, as substr
  // stops at the end.
  for (size_t piece = 0; piece * kPieceLength < characters.size(); ++piece) {
    params.Set(isCut ? fmt::format("{}_{}", key, piece) : std::string(key),
               EncodeUtf8(characters.substr(piece * kPieceLength, kPieceLength)));
  }
}

}  // namespace sumweave::Nuvolo::EventManager
