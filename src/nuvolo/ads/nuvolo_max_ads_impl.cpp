/*
 * Brings up the mediation service, builds the ad strategies and passes the game's calls on to
 * them. Initialize prepares the settings and starts the service; its completion callback then
 * creates the strategies, so until then the show methods find no strategy and return false. Remote
 * values choose one interstitial and one rewarded strategy. Interstitial and app-open shows must
 * first pass the frequency caps, which are measured from the last close times held in AdState.
 * Resume events and background callbacks are forwarded to whichever strategy exists.
 */
#include "nuvolo/ads/nuvolo_max_ads_impl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/ads/header_bidding.h"
#include "nuvolo/ads/interstitial/interstitial_ads_csv7_2.h"
#include "nuvolo/ads/interstitial/interstitial_ads_csv7_3.h"
#include "nuvolo/ads/rewarded/rewarded_ads_csv3.h"
#include "nuvolo/ads/rewarded/rewarded_ads_csv8.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/analytics/facebook_platform.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_sdk.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo {
namespace {

namespace Remote = FirebaseRemoteConfig;

constexpr char kRemoveAdEventSentKey[] = "nuvolo_remove_ad_event_sent";
// The rewarded strategies up to this one leave the service's own retries on.
constexpr int kLastAutoRetryVersion = 3;

// Overwrites these ids with the Android settings. The fields not listed here, such as the app-open
// unit, the Amazon interstitial and rewarded slots and the caps, keep what the caller passed in.
void TakeIdsFromSettings(AdSdkConfig& config) {
  const NuvoloSettings& settings = NuvoloSettings::Instance();
  config.amazonAppId = settings.AndroidAmazonAppId;
  config.amazonBannerId = settings.AndroidAmazonBannerId;
  config.interstitialAdUnitId = settings.AndroidInterstitialAdUnitId;
  config.rewardedAdUnitId = settings.AndroidRewardedAdUnitId;
  config.bannerAdUnitId = settings.AndroidBannerAdUnitId;
  config.storeURL = settings.AndroidStoreURL;
}

// The logic of the latest entry whose day has passed.
std::optional<InterLogicConfig::Config> ResolveInterConfig() {
  const std::string text = Remote::GetStringValue(Remote::inter_config_with_lifecycle, "");
  // No value means that the caller falls back on the plain remote logic number. Text that can't be
  // parsed ends the same way, after its error has been reported.
  if (text.empty()) return std::nullopt;
  auto [entries, error] = ParseJsonList<InterLogicConfig>(text);
  if (!entries) AnalyticsManager::SendException(error);
  if (!entries || entries->empty()) return std::nullopt;

  // The loop below lets later entries win, so they have to be in order of day. The stable sort
  // keeps entries of the same day in their configured order, and the last of them wins.
  std::ranges::stable_sort(*entries, {}, &InterLogicConfig::day);
  const int days = StatusManager::Days();
  std::optional<InterLogicConfig::Config> config;
  for (const InterLogicConfig& entry : *entries) {
    // The day must have passed in full. With entries for days 0, 3 and 7, day 5 gives the entry
    // for 3, but day 3 still gives the one for 0. An entry without a config leaves the earlier
    // choice in place.
    if (entry.day < days && entry.config) config = entry.config;
  }
  NuvoLogger::Log(InterstitialAds::TAG,
                  fmt::format("installDays: {}, logicConfig: {}", days, config ? config->ToString() : ""));
  return config;
}

// Once for each install.
void SendRemoveAdEvent() {
  if (Prefs().GetInt(kRemoveAdEventSentKey) == 1) return;
  // The mark is stored in the preferences, so it outlasts the session and later calls return at
  // once.
  Prefs().SetInt(kRemoveAdEventSentKey, 1);
  if (AnalyticsManager::FB()) FacebookPlatform::SendRemoveAd();
}

// Either way round, so that a clock set far back doesn't keep ads away until it catches up.
bool IsWithin(DateTime time, float seconds) {
  // With a cap of 30, a close 10 seconds ago counts as within it, and so does one that seems to
  // lie 10 seconds ahead. A cap of 0 never holds, because the comparison is strict.
  return std::abs((DateTime::Now() - time).TotalSeconds()) < seconds;
}

}  // namespace

void NuvoloMaxAdsImpl::Initialize(AdSdkConfig adConfig) {
  NuvoLogger::Log("Init Ad");
  adSdkConfig = std::move(adConfig);
  // Has to follow the assignment above, which would otherwise replace these ids.
  TakeIdsFromSettings(adSdkConfig);
  // Read once and carried into the callback, so that the retry setting below and the rewarded
  // strategy are chosen from the same version, even if the remote value changes in between.
  const std::int64_t csVersion = Remote::RewardedAdCsConfig();
  AnalyticsManager::SendEvent(EventConst::AdInitStart);

  AdMediationService& mediation = Service<AdMediationService>();
  // Consent is handed over before the service is initialized, so that it applies from the start.
  SetConsentStatus(PrivacyManager::HasUserConsent());
  mediation.SetVerboseLogging(NuvoloSdk::IsDebugMode());
  mediation.SetExceptionHandlerEnabled(true);
  mediation.SetCreativeDebuggerEnabled(NuvoloSdk::IsDebugMode());
  HeaderBidding::InitAmazon(adSdkConfig.amazonAppId);
  if (const std::string userId = StatusManager::GetIDFV(); !userId.empty()) mediation.SetUserId(userId);

  // The csv7 interstitials schedule their own retries, so the service's would come on top of them.
  // Rewarded ads join the list by version: 3 gives "INTER" and 7 gives "INTER,REWARDED".
  mediation.SetExtraParameter("disable_auto_retry_ad_formats",
                              csVersion > kLastAutoRetryVersion ? "INTER,REWARDED" : "INTER");
  if (const std::string units = Remote::GetStringValue(Remote::disable_ads_cache_units, ""); !units.empty()) {
    mediation.SetExtraParameter("disable_b2b_ad_unit_ids", units);
  }
  // Loading waits for this callback, as the strategies are created and started there.
  mediation.Initialize(Guard([this, csVersion](const AdMediationService::Configuration& configuration) {
    OnSdkInitialized(configuration, csVersion);
  }));
}

bool NuvoloMaxAdsImpl::IsInitialized() const { return Service<AdMediationService>().IsInitialized(); }

void NuvoloMaxAdsImpl::SetConsentStatus(bool enabled) {
  Service<AdMediationService>().SetHasUserConsent(enabled);
}

void NuvoloMaxAdsImpl::OnSdkInitialized(const AdMediationService::Configuration& configuration,
                                        std::int64_t csVersion) {
  AnalyticsManager::SendEvent(EventConst::AdInitComplete);
  // A floor config that is missing or can't be parsed becomes a default one, so startup goes on.
  const TopAdConfig floors =
      ParseJsonRecord<TopAdConfig>(Remote::TopAdConfig()).value.value_or(TopAdConfig());
  NuvoLogger::Log("NuvoAds result  ConsentFlowUserGeography : " + configuration.consentFlowUserGeography);
  // Callbacks may arrive before a strategy exists, which is why HandleBackgroundCallback tests the
  // pointer.
  Service<NuvoMaxAdsManager>().Initialize(
      NuvoLogger::IsVerboseLoggingEnabled(),
      Guard([this](const std::string& function, const std::string& args, const std::string& args1) {
        HandleBackgroundCallback(function, args, args1);
      }));

  // Removing ads holds back app-open ads, interstitials and banners. Rewarded ads below depend
  // only on having a unit id.
  if (!IsRemovedAds() && !adSdkConfig.appOpenAdUnitId.empty()) {
    appOpenAdsImpl = std::make_unique<AppOpenAds>(adSdkConfig.appOpenAdUnitId);
    appOpenAdsImpl->Start();
  }
  if (!IsRemovedAds() && !adSdkConfig.interstitialAdUnitId.empty()) StartInterstitials(floors.interstitial);
  if (IsBannerEnabled()) {
    m_Banner.InitBannerAds(adSdkConfig.bannerAdUnitId, adSdkConfig.amazonAppId, adSdkConfig.amazonBannerId,
                           adSdkConfig.bannerPosition);
  }
  if (!adSdkConfig.rewardedAdUnitId.empty()) StartRewardedAds(csVersion, floors.rewarded);

  if (IsRemovedAds()) SendRemoveAdEvent();
  EventManager::SessionStart();
  // Connected after the strategies are set up. The signal reports both directions, and only the
  // end of a pause is passed on.
  Engine::Get().pauseChanged.Connect(*this, [this](bool paused) {
    if (!paused) OnApplicationResume();
  });
}

void NuvoloMaxAdsImpl::StartInterstitials(AdFloors floors) {
  const std::string& unit = adSdkConfig.interstitialAdUnitId;
  const std::string& slot = adSdkConfig.amazonInterstitialAdId;
  const auto logicConfig = ResolveInterConfig();
  // The single-unit switch outranks any lifecycle logic. It fills only the Csv1 pointer and
  // returns, so at most one of the two interstitial pointers is set.
  if (Remote::IsSingleInterstitialId()) {
    interstitialAdsCsv1Impl = std::make_unique<InterstitialAdsCsv1>(unit, slot);
    return interstitialAdsCsv1Impl->Start();
  }

  // An empty size tells the strategy to use its remote value.
  const auto size = logicConfig ? std::optional(logicConfig->size) : std::nullopt;
  // A lifecycle config wins over the remote number. If it names logic 2 with size 4,
  // InterstitialAdsCsv7_2 is built with 4, whatever the remote number says. Any logic other than 2
  // or 3 gives the plain InterstitialAdsCsv7, which takes no size.
  switch (logicConfig ? logicConfig->logic : Remote::GetLongValue(Remote::interstitial_logic_config, 0)) {
    case 3:
      interstitialAdsImpl = std::make_unique<InterstitialAdsCsv7_3>(unit, slot, std::move(floors), size);
      break;
    case 2:
      interstitialAdsImpl = std::make_unique<InterstitialAdsCsv7_2>(unit, slot, std::move(floors), size);
      break;
    default: interstitialAdsImpl = std::make_unique<InterstitialAdsCsv7>(unit, slot, std::move(floors));
  }
  interstitialAdsImpl->Start();
}

void NuvoloMaxAdsImpl::StartRewardedAds(std::int64_t csVersion, AdFloors floors) {
  const std::string& unit = adSdkConfig.rewardedAdUnitId;
  const std::string& slot = adSdkConfig.amazonRewardedAdId;
  // The single-unit switch comes first here too, so the version matters only when it is off.
  // Versions other than 7 and 8 get RewardedAdsCsv3.
  if (Remote::IsSingleRewardedId()) {
    m_Rewarded = std::make_unique<RewardedAdsCsv1>(unit, slot);
  } else if (csVersion == 7) {
    m_Rewarded = std::make_unique<RewardedAdsCsv7>(unit, slot, std::move(floors));
  } else if (csVersion == 8) {
    m_Rewarded = std::make_unique<RewardedAdsCsv8>(unit, slot, std::move(floors));
  } else {
    m_Rewarded = std::make_unique<RewardedAdsCsv3>(unit, slot, std::move(floors));
  }
  m_Rewarded->Start();
}

bool NuvoloMaxAdsImpl::ShowRewardedVideo(const std::string& placement, const AdRewardList& rewardList,
                                         AdCustomData customData, AdRewardHandler rewardCallback) {
  // Rewarded shows pass no frequency cap. Before initialization there is no strategy, and the
  // result is false.
  return m_Rewarded && m_Rewarded->ShowRewardedVideo(placement, rewardList, std::move(customData),
                                                     std::move(rewardCallback));
}

bool NuvoloMaxAdsImpl::IsInterstitialReady() const {
  // Readiness ignores the caps, so ShowInterstitial can still refuse right after this has returned
  // true.
  if (interstitialAdsCsv1Impl) return interstitialAdsCsv1Impl->IsInterstitialAdReady();
  return interstitialAdsImpl && interstitialAdsImpl->IsInterstitialReady();
}

bool NuvoloMaxAdsImpl::ShowInterstitial(const std::string& placement, AdCustomData customData,
                                        AdDismissHandler onDismissHandler, float delay) {
  // The caps are tested before any strategy is involved. A capped call returns false without
  // running the dismiss handler, so the caller has to carry on by itself.
  if (IsPlacementCapped(placement) || IsGloballyCapped()) {
    NuvoLogger::Log(InterstitialAds::TAG, "placement " + placement + " in capping ");
    return false;
  }
  if (interstitialAdsImpl) {
    return interstitialAdsImpl->ShowInterstitial(placement, std::move(customData),
                                                 std::move(onDismissHandler), delay);
  }
  return interstitialAdsCsv1Impl && interstitialAdsCsv1Impl->ShowInterstitialAd(
                                        placement, std::move(customData), std::move(onDismissHandler), delay);
}

bool NuvoloMaxAdsImpl::ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                                     AdDismissHandler onDismissHandler) {
  // Only the global cap applies, as placement caps are not consulted for app-open ads. The refusal
  // is sent to analytics here because the strategy never hears of the call.
  if (IsGloballyCapped()) {
    AdAnalytics::SendRefusal(AdFormat::APPOPEN, AdResult::Capping, placement);
    return false;
  }
  return appOpenAdsImpl &&
         appOpenAdsImpl->ShowAppOpenAd(placement, std::move(customData), std::move(onDismissHandler));
}

bool NuvoloMaxAdsImpl::IsPlacementCapped(const std::string& placement) const {
  const auto& closeTimes = AdState::Instance().AdHiddenTimeDict;
  const auto closeTime = closeTimes.find(placement);
  const auto cap = adSdkConfig.placementsFrequencyCapping.find(placement);
  // Both entries must exist: a placement that has not been closed yet, or that has no cap of its
  // own, is free. With a cap of 60, a placement closed 45 seconds ago is refused and one closed 60
  // seconds ago is allowed.
  return closeTime != closeTimes.end() && cap != adSdkConfig.placementsFrequencyCapping.end() &&
         IsWithin(closeTime->second, cap->second);
}

bool NuvoloMaxAdsImpl::IsGloballyCapped() const {
  // One close time serves both interstitials and app-open ads, so it doesn't matter which
  // placement closed last.
  return IsWithin(AdState::Instance().AdHiddenTime, adSdkConfig.frequencyCapping);
}

bool NuvoloMaxAdsImpl::IsBannerEnabled() const {
  return Remote::IsBannerEnabled() && !IsRemovedAds() && !adSdkConfig.bannerAdUnitId.empty();
}

void NuvoloMaxAdsImpl::SetRemoveAdsState(bool removed) {
  adSdkConfig.isRemovedAd = removed;
  // Repeated calls are harmless to the count, as the event has its own once-per-install mark.
  if (removed) SendRemoveAdEvent();
}

void NuvoloMaxAdsImpl::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                                const std::string& args1) {
  // Matches "Banner" anywhere in the function name. Other callbacks go to the csv7 family only,
  // and are dropped when the Csv1 strategy is in use.
  if (function.find("Banner") != std::string::npos)
    return m_Banner.HandleBackgroundCallback(function, args, args1);
  if (interstitialAdsImpl) interstitialAdsImpl->HandleBackgroundCallback(function, args, args1);
}

void NuvoloMaxAdsImpl::OnApplicationResume() {
  // At most one of these pointers is set, so a resume reaches a single strategy or none.
  if (interstitialAdsImpl) interstitialAdsImpl->OnApplicationResumeEvent();
  if (interstitialAdsCsv1Impl) interstitialAdsCsv1Impl->OnApplicationResumeEvent();
}

}  // namespace sumweave::Nuvolo
