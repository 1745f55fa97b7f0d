/*
 * Carries interstitials from load to close through the ad-manager library.
 * HandleBackgroundCallback turns the library's named callbacks into events and passes load results
 * to the strategy, which keeps the cache. ShowInterstitial takes the best-paying ad out of that
 * cache, and after the delay ShowInterstitialAds hands it to the library and starts a watchdog. A
 * close, a failed display or a replay after the app's resume leads to EndShow, which closes the
 * show, reloads and calls the dismiss handler.
 */
#include "nuvolo/ads/interstitial/interstitial_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/enum_util.h"
#include "engine/core/registry.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_sdk.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo {
namespace {

using AdAnalytics::Describe;

constexpr float kWatchdogSeconds = 1;
constexpr float kResumeReplaySeconds = 0.5f;
constexpr int kLoadTimeoutCode = -99999;

// The limit is read anew at each check, so a configuration change also applies to loads in flight.
// Reaching it counts: with a limit of 30, a load started exactly 30 seconds ago has timed out.
bool IsLoadTimeOut(DateTime loadStartTime) {
  const int timeout = FirebaseRemoteConfig::GetCountValue(FirebaseRemoteConfig::loading_task_timeout,
                                                          kDefaultLoadTimeoutSeconds);
  return (DateTime::Now() - loadStartTime).TotalSeconds() >= timeout;
}

}  // namespace

InterstitialAds::InterstitialAds(std::string unitId, std::string amazonInterstitialAdId, AdFloors floors)
    : BaseAds(AdFormat::INTER, std::move(unitId), std::move(amazonInterstitialAdId), std::move(floors)) {}

NuvoMaxAdsManager& InterstitialAds::Library() { return Service<NuvoMaxAdsManager>(); }

void InterstitialAds::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                               const std::string& args1) {
  const auto event = std::ranges::find(kLibraryInterstitialEvents, function, &AdLibraryEvent::function);
  if (event == kLibraryInterstitialEvents.end()) return;
  // Handled ahead of the others because args is a bare unit id here, not a serialized ad, and must
  // not go through DeserializeAdInfo.
  if (event->type == AdEventType::LoadFailed) return OnLoadFailed(args, DeserializeAdError(args1));

  const NuvoAdInfo ad = DeserializeAdInfo(args);
  switch (event->type) {
    case AdEventType::Loaded:
      NuvoLogger::Log(TAG, fmt::format("OnInterstitialAdLoadedEvent: {}, loadState-{}, waterfall-{}",
                                       Describe(ad), EnumName(loadState), ad.waterfall));
      // Erased before the strategy hears of the fill, since it may start a new load of the same
      // unit, whose start time would otherwise be lost.
      loadingAdTimeDict.Erase(ad.adUnitId);
      return OnInterstitialAdLoadedEvent(ad);
    case AdEventType::Displayed: return OnInterstitialAdDisplayedEvent(ad);
    case AdEventType::DisplayFailed: return OnInterstitialAdDisplayFailedEvent(ad, DeserializeAdError(args1));
    case AdEventType::Clicked: return NuvoLogger::Log(TAG, "OnInterstitialAdClickedEvent: " + Describe(ad));
    case AdEventType::RevenuePaid: return OnInterstitialAdRevenuePaidEvent(ad);
    case AdEventType::Hidden: return OnInterstitialAdHiddenEvent(ad);
    default: return;
  }
}

void InterstitialAds::LoadFromLibrary(const std::string& adUnitId) {
  // Recorded before the library is called, so that even an immediate answer finds the entry to
  // erase.
  loadingAdTimeDict.Set(adUnitId, DateTime::Now());
  Library().LoadInterstitialMaxAds(adUnitId, amazonSlotId);
}

void InterstitialAds::OnLoadFailed(const std::string& adUnitId, const NuvoAdError& error) {
  loadingAdTimeDict.Erase(adUnitId);
  NuvoLogger::Log(
      TAG,
      fmt::format(
          "OnInterstitialAdLoadFailedEvent: id-{}, errorCode-{}, errorMsg-{}, loadState-{}, waterfall-{}",
          adUnitId, error.code, error.message, EnumName(loadState), error.waterfall));
  OnInterstitialAdLoadFailedEvent(adUnitId, error);
}

void InterstitialAds::CheckLoadingTaskTimeout() {
  // Cancelling starts further loads, so it has to wait until the walk is over.
  std::vector<std::string> cancelAdList;
  for (const auto& [unitId, startTime] : loadingAdTimeDict) {
    if (IsLoadTimeOut(startTime)) {
      cancelAdList.push_back(unitId);
      NuvoLogger::Log(TAG, fmt::format("Cancel a timeout loading task with id {}.", unitId));
    } else {
      NuvoLogger::Log(TAG, fmt::format("loading task with id {} not timeout.", unitId));
    }
  }
  for (const std::string& unitId : cancelAdList) CancelTheLoadTask(unitId);
}

// Gives up an overdue load at the library, then sends it through the same path as a real failure,
// so the strategy needs no separate case for timeouts.
void InterstitialAds::CancelTheLoadTask(const std::string& unitId) {
  Library().DestroyLoadingInterstitial(unitId);
  if (!NuvoloSdk::IsDebugMode()) {
    AnalyticsManager::SendEvent("loading_task_timeout",
                                EventParams{{AdParameter::AdFormat, format},
                                            {AdParameter::AdUnitId, unitId},
                                            {AdParameter::CacheSize, nuvoAdsList.size()}});
  }
  OnLoadFailed(unitId, {.code = kLoadTimeoutCode, .message = "The loading task is cancelled for timeout."});
}

int InterstitialAds::WinnerCount() const {
  return static_cast<int>(std::ranges::count(nuvoAdsList, true, &NuvoAdInfo::isWinner) +
                          std::ranges::count(safeAdList, true, &NuvoAdInfo::isWinner));
}

std::shared_ptr<NuvoAdInfo> InterstitialAds::BestOf(const AdList& ads) {
  return ads.empty() ? nullptr : *std::ranges::max_element(ads, {}, &NuvoAdInfo::revenue);
}

// Joins copies of the two lists, floors first. On a tie the earlier entry wins: with floor ads at
// 2 and 5 and a default ad at 5, the floor's 5 is shown.
std::shared_ptr<NuvoAdInfo> InterstitialAds::GetOptimalAd() const {
  AdList ads = nuvoAdsList;
  ads.insert(ads.end(), safeAdList.begin(), safeAdList.end());
  return BestOf(ads);
}

bool InterstitialAds::DestroyExpiredAds() {
  // An ad exactly CACHE_EXPIRED_TIME old is still kept; one millisecond more and it goes.
  const std::int64_t oldestKept = StatusManager::CurrentTimeMillis() - AdConst::CACHE_EXPIRED_TIME;
  const auto isExpired = [&](const auto& ad) { return ad->cacheTime < oldestKept; };
  const int sizeBefore = CacheSize();
  for (AdList* ads : {&nuvoAdsList, &safeAdList}) {
    // The library is told first, because erasing the entry also discards the unit id and cache
    // time that name the ad to it.
    for (const auto& ad : *ads) {
      if (isExpired(ad)) Library().DestroyInterstitial(ad->adUnitId, ad->cacheTime);
    }
    std::erase_if(*ads, isExpired);
  }
  return CacheSize() < sizeBefore;
}

bool InterstitialAds::IsInterstitialReady() const {
  return Mediation().IsInitialized() && Library().IsInterstitialReady();
}

bool InterstitialAds::ShowInterstitial(const std::string& placement, AdCustomData customData,
                                       AdDismissHandler onDismiss, float delay) {
  // Accepting a second show would lose the handler of the one that is about to begin.
  if (m_ShowDelay.IsPending()) return false;
  // Overdue loads are looked for here, when a show is requested, and not by a timer. The failures
  // may start new loads.
  CheckLoadingTaskTimeout();
  const bool isReady = IsInterstitialReady();
  if (!isReady) NuvoLogger::Log(TAG, NotReadyLine());
  // Both sides have to agree: the library must be ready and the cache must hold an ad. Otherwise
  // the request is refused and the handler is not kept.
  const auto ad = isReady ? GetOptimalAd() : nullptr;
  const EventParams loadStateParams = LoadStateParams();
  if (!ad) {
    AdAnalytics::SendNoAdEvent(format, placement, loadStateParams);
    return false;
  }

  onDismissHandler = std::move(onDismiss);
  showingRequestKey = ad->requestKey;
  showingFilledTime = ad->filledTime;
  EventParams showParams{{"request_type", ad->requestType}};
  for (const auto& [name, value] : loadStateParams) showParams.Set(name, value);
  AdAnalytics::SendAdShow(format, ad->adUnitId, placement, ad->networkName, showParams);
  // Sent before the ad leaves the cache, so the reported size includes it: with three ads cached,
  // it says 3.
  ReportTriggerAndShow(ad->adUnitId, placement, CacheSize(), loadStateParams);

  // Removed before the delay starts, so the cache no longer offers an ad that is already promised.
  // The timer's callback holds its own pointer and keeps the ad alive. Erasing from both lists
  // saves asking which one it came from.
  std::erase(nuvoAdsList, ad);
  std::erase(safeAdList, ad);
  const std::string json = SerializeCustomData(std::move(customData));
  NuvoLogger::Log(TAG, fmt::format("ShowInterstitial adunit: {}, placement: {}, customData: {}", ad->adUnitId,
                                   placement, json));
  m_ShowDelay.Start(delay, [this, ad, placement, json] { ShowInterstitialAds(*ad, placement, json); });
  // True means that the show was accepted, not that the ad has appeared.
  return true;
}

void InterstitialAds::ShowInterstitialAds(const NuvoAdInfo& ad, const std::string& placement,
                                          const std::string& customDataJson) {
  // Neither an earlier resume nor an earlier ad has anything to say about this show.
  m_ResumeReplay.Cancel();
  cachedInterAdInfo.reset();

  Library().ShowInterstitial(ad.adUnitId, ad.cacheTime, placement, customDataJson);
  // The callback holds copies of the ad and the placement, as the originals belong to the delay's
  // callback and may be gone by then.
  m_Watchdog.Start(kWatchdogSeconds, [this, ad, placement] { DismissTask(ad, placement); });
  OpenShow();
}

// Runs when a second passes after the hand-over with no display, failed display, close or app
// resume to cancel the watchdog. It reports the failure and lets the game go on.
void InterstitialAds::DismissTask(const NuvoAdInfo& ad, const std::string& placement) {
  AnalyticsManager::SendEvent("cached_ad_show_fail",
                              EventParams{{AdParameter::AdFormat, format},
                                          {AdParameter::AdUnitId, ad.adUnitId},
                                          {AdParameter::AdPlacement, placement},
                                          {AdParameter::AdPlatform, ad.networkName},
                                          {AdParameter::CacheSize, nuvoAdsList.size()}});
  CloseShow();
  CallOnce(onDismissHandler);
  NuvoLogger::LogError(TAG, "Dismiss task occured");
}

void InterstitialAds::OnInterstitialAdDisplayedEvent(const NuvoAdInfo& ad) {
  CancelDismissTask();
  NuvoLogger::Log(
      TAG, fmt::format("OnInterstitialAdDisplayedEvent: {}, waterfall-{}", Describe(ad), ad.waterfall));
}

void InterstitialAds::OnInterstitialAdRevenuePaidEvent(const NuvoAdInfo& ad) {
  // Revenue shows that the ad did appear, so a show that the watchdog has closed is opened again
  // and its close gets handled. The ad is kept for ReplayClose, in case that close is lost.
  OpenShow();
  cachedInterAdInfo = ad;
  NuvoLogger::Log(
      TAG, fmt::format("OnInterstitialAdRevenuePaidEvent: {}, waterfall-{}", Describe(ad), ad.waterfall));
  AdReport report = AdAnalytics::ReportOf(ad);
  report.cacheSize = CacheSize();
  report.storageTime = GetStorageTime();
  ReportLifecycle(AdLifecycle::RevenuePaid, report);
}

void InterstitialAds::OnInterstitialAdDisplayFailedEvent(const NuvoAdInfo& ad, const NuvoAdError& error) {
  CancelDismissTask();
  NuvoLogger::Log(
      TAG, fmt::format("OnInterstitialAdDisplayFailedEvent: {}, error-{}", Describe(ad), error.message));
  AdReport report = AdAnalytics::ReportOf(ad);
  report.failReason = error.message;
  ReportLifecycle(AdLifecycle::DisplayFailed, report);
  // A failed display ends like a close: the cache is refilled and the game gets its callback.
  EndShow();
}

void InterstitialAds::OnInterstitialAdHiddenEvent(const NuvoAdInfo& ad) {
  CancelDismissTask();
  NuvoLogger::Log(TAG, "OnInterstitialAdHiddenEvent: " + Describe(ad));
  AdState::Instance().RecordClose(ad.placement);
  // The replay or the watchdog may have ended the show already. A late close is then recorded but
  // neither reported as a dismissal nor passed to the game again.
  if (!IsShowOpen()) return;
  ReportDismiss(ad);
  EndShow();
}

// From here the replay timer replaces the watchdog. Its half second leaves room for the real close
// event, after which ReplayClose finds no open show and just logs.
void InterstitialAds::OnApplicationResumeEvent() {
  CancelDismissTask();
  ScheduleResumeReplay();
}

void InterstitialAds::ScheduleResumeReplay() {
  m_ResumeReplay.Start(kResumeReplaySeconds, [this] { ReplayClose(); });
}

void InterstitialAds::ReplayClose() {
  if (!IsShowOpen()) return NuvoLogger::Log(TAG, "OnApplicationResumeEvent");
  // Emptied as it is read, so the same ad can't be replayed twice. Without reported revenue there
  // is no ad to report, but the show still ends and the handler is still called.
  if (const auto ad = std::exchange(cachedInterAdInfo, std::nullopt)) {
    NuvoLogger::Log(TAG, "OnApplicationResumeEvent: " + Describe(*ad));
    ReportDismiss(*ad);
    AdState::Instance().RecordClose(ad->placement);
  }
  EndShow();
}

void InterstitialAds::ReportDismiss(const NuvoAdInfo& ad) const {
  ReportLifecycle(AdLifecycle::Dismiss, AdAnalytics::ReportOf(ad));
}

void InterstitialAds::EndShow() {
  CloseShow();
  ClearShowedReqeustKey();
  Reload();
  // Comes last, so a game that requests another show from its handler finds this one closed and
  // the reload already requested.
  CallOnce(onDismissHandler);
}

}  // namespace sumweave::Nuvolo
