/*
 * Routes each load answer either to the floor cycle or to the safe process, with ClaimAnswer
 * deciding by unit id. The safe process is a chain: each cached fill launches the next request
 * until NeedsSafeAd says no, and a failure schedules another try. Both processes feed the shared
 * revenue history, so default ads also influence where a floor cycle starts.
 */
#include "nuvolo/ads/interstitial/safe_interstitial_ads.h"

#include <fmt/format.h>

#include <utility>

#include "common/enum_util.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

constexpr float kNextCycleSeconds = 2;

}  // namespace

SafeInterstitialAds::SafeInterstitialAds(std::string unitId, std::string amazonInterstitialAdId,
                                         AdFloors floors, std::optional<int> size)
    : InterstitialAdsCsv7(std::move(unitId), std::move(amazonInterstitialAdId), std::move(floors)),
      dfHistoryRevenueList(AdConst::HISTORY_MAX_REVENUE_DF, format),
      m_LogicSize(size) {}

std::string SafeInterstitialAds::GetLoadState() const {
  return std::string(isLoadingAd() ? EnumName(loadState) : "Stop");
}

std::optional<AdConfigInfo> SafeInterstitialAds::GetAdUnitId(double baseRevenue) {
  // Without floors the base would pick the default unit, which here is left to the safe process.
  if (adsInfoList.empty()) return std::nullopt;
  return InterstitialAdsCsv7::GetAdUnitId(baseRevenue);
}

bool SafeInterstitialAds::ShouldRequest() const {
  if (adsInfoList.empty()) return false;
  // Only winners count here. Unlike in the base, a small cache alone doesn't start a cycle.
  const int winners = WinnerCount();
  NuvoLogger::Log(
      TAG, fmt::format("winner size {}, cache size {} + {}", winners, nuvoAdsList.size(), safeAdList.size()));
  return winners < kWantedWinners;
}

void SafeInterstitialAds::LaunchSafeProcess() {
  if (!NeedsSafeAd()) {
    return NuvoLogger::Log(TAG, fmt::format("Stop load default ad, total cache size: {}", CacheSize()));
  }
  // Renewed before the report, since SafeRequest reads it both now and when the answer comes.
  safeRequestKey = NewRequestKey();
  ReportRequest(EventConst::AdRequest, SafeRequest());
  NuvoLogger::Log(TAG, fmt::format("{}{}", SafeLoadLine(), baseAdId));
  LoadFromLibrary(baseAdId);
}

void SafeInterstitialAds::OnInterstitialAdLoadedEvent(NuvoAdInfo loaded) {
  if (!ClaimAnswer(loaded.adUnitId))
    return InterstitialAdsCsv7::OnInterstitialAdLoadedEvent(std::move(loaded));

  m_SafeRetry.Reset();
  // An uncached fill ends the chain here. Reload or an expiry check can start it again.
  if (!loaded.isCached) return;
  const auto ad = Stamp(std::move(loaded), SafeRequest());
  safeAdList.push_back(ad);
  historyRevenueList.Add(ad->revenue);
  dfHistoryRevenueList.Add(ad->revenue);
  ReportFill(SafeRequest(), *ad);
  LaunchSafeProcess();
}

void SafeInterstitialAds::OnInterstitialAdLoadFailedEvent(const std::string& adUnitId,
                                                          const NuvoAdError& error) {
  if (!ClaimAnswer(adUnitId)) return InterstitialAdsCsv7::OnInterstitialAdLoadFailedEvent(adUnitId, error);

  ReportFailure(SafeRequest(), error);
  // The launch checks the need again when the timer fires.
  m_SafeRetry.Schedule([this] { LaunchSafeProcess(); });
}

bool SafeInterstitialAds::ClaimAnswer(const std::string& adUnitId) {
  if (adUnitId != baseAdId || !IsSafeProcessOn()) return false;
  // The floor cycle may have asked for this unit too, and will get no answer of its own.
  if (m_LoadingUnit == baseAdId) m_LoadingUnit.reset();
  return true;
}

void SafeInterstitialAds::OnInterstitialAdDisplayedEvent(const NuvoAdInfo& ad) {
  OpenShow();
  InterstitialAdsCsv7::OnInterstitialAdDisplayedEvent(ad);
}

void SafeInterstitialAds::Reload() {
  StartCycleIfLow();
  LaunchSafeProcess();
}

void SafeInterstitialAds::OnTopFailed() {
  // The pause keeps failed climbs from following each other without a break.
  if (ShouldRequest()) m_NextCycle.Start(kNextCycleSeconds, [this] { StartCycle(); });
}

void SafeInterstitialAds::OnExpiryChecked(bool anyExpired) {
  const bool wasLow = StartCycleIfLow();
  // The process is left alone when the floor cycles had enough winners and nothing expired.
  if ((wasLow || anyExpired) && IsSafeProcessOn()) LaunchSafeProcess();
}

int SafeInterstitialAds::ConfiguredSize(std::string_view remoteKey) const {
  // A size of 0 is valid and is returned as it is, while -1 falls through to the remote value.
  if (m_LogicSize && *m_LogicSize >= 0) return *m_LogicSize;
  return FirebaseRemoteConfig::GetCountValue(remoteKey, kDefaultInterstitialSize);
}

AdRequestReport SafeInterstitialAds::SafeRequest() const {
  return {.waterfallConfig = baseAdId, .requestType = "10-0", .requestKey = safeRequestKey};
}

}  // namespace sumweave::Nuvolo
