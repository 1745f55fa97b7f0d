/*
 * Drives the floor cycle: a load is chosen, its answer arrives through one of the two event
 * methods, and that method decides whether to climb, retry, pick a winner or start again. The
 * loading unit is the lock that keeps loads single, so both event methods clear it before they do
 * anything that may load. Fills gather in the cycle's own list until SetWinner empties it, while
 * the ads to show stay in the cache. A timer that arms itself again removes expired ads and lets
 * cycles resume.
 */
#include "nuvolo/ads/interstitial/interstitial_ads_csv7.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/enum_util.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

constexpr int kWantedAds = 3;
constexpr float kExpiryCheckSeconds = 300;

// Identifies a floor by unit and keywords together, since a unit id alone can't tell apart two
// floors that differ only in keywords: aid "a" with keywords "k" gives "a_k".
std::string WaterfallConfigOf(const AdConfigInfo& config) { return config.aid + "_" + config.keywords; }

}  // namespace

InterstitialAdsCsv7::InterstitialAdsCsv7(std::string unitId, std::string amazonInterstitialAdId,
                                         AdFloors floors)
    : InterstitialAds(std::move(unitId), std::move(amazonInterstitialAdId), std::move(floors)) {}

void InterstitialAdsCsv7::Start() {
  AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, Version());
  StartCycle();
  CheckCacheExpired();
}

std::optional<AdConfigInfo> InterstitialAdsCsv7::GetAdUnitId(double baseRevenue) {
  if (adsInfoList.empty()) return DefaultUnit();
  // A nonzero revenue means a climb from that fill. Zero means a new cycle that starts from
  // history.
  if (baseRevenue != 0) return LowestFloorAbove(ToEcpm(baseRevenue));

  const double best = BestRecentRevenue();
  if (best == 0) return UnitWithoutHistory();
  // Takes the first floor not above the best revenue, which relies on the list running from
  // highest to lowest. With floors of 50, 20 and 10 and a best eCPM of 25, it picks 20; with a
  // best of 5 nothing matches, and the last floor, 10, is used.
  const auto floor =
      std::ranges::find_if(adsInfoList, [&](const AdConfigInfo& each) { return each.ecpm <= ToEcpm(best); });
  return floor == adsInfoList.end() ? adsInfoList.back() : *floor;
}

void InterstitialAdsCsv7::LoadAd(const AdConfigInfo& config, LoadState state) {
  // A second call while a load is pending is dropped, not queued.
  if (isLoadingAd()) return NuvoLogger::Log(TAG, "Ad is loading.");
  m_LoadingUnit = config.aid;
  // Set before the request is reported, because FloorRequest reads it together with the new
  // request type and key.
  waterfallConfig = WaterfallConfigOf(config);
  InitRequestType(state);
  GenerateReqeustKey();
  NuvoLogger::Log(TAG, fmt::format("LoadAd id: {}, keywords: {}, ecpm: {} loadState: {}, requestKey: {}",
                                   config.aid, config.keywords, config.ecpm, EnumName(state), requestKey));
  ReportRequest(EventConst::AdRequest, FloorRequest());
  LoadFromLibrary(config.aid);
}

bool InterstitialAdsCsv7::ShouldRequest() const {
  if (!adsInfoList.empty()) {
    // With floors, too few winners is reason enough to load, even when the cache is already full
    // of lesser fills.
    const int winners = WinnerCount();
    NuvoLogger::Log(TAG, fmt::format("winner size {}, cache size {}", winners, CacheSize()));
    if (winners < kWantedWinners) return true;
  }
  return CacheSize() < kWantedAds;
}

bool InterstitialAdsCsv7::StartCycleIfLow() {
  const bool isLow = ShouldRequest();
  if (isLow) StartCycle();
  return isLow;
}

void InterstitialAdsCsv7::OnInterstitialAdLoadedEvent(NuvoAdInfo loaded) {
  m_Retry.Reset();
  // Must come before the climb or the next cycle below, as LoadAd refuses to work while a unit is
  // set.
  m_LoadingUnit.reset();
  const auto ad = Stamp(std::move(loaded), FloorRequest());
  // An ad that isn't cached still counts in the cycle, but it is neither kept for showing nor
  // remembered as revenue.
  if (ad->isCached) {
    CacheFor(*ad).push_back(ad);
    historyRevenueList.Add(ad->revenue);
  }
  cachedAdList.push_back(ad);
  ReportFill(FloorRequest(), *ad);

  const bool isAtTop = adsInfoList.empty() || waterfallConfig == WaterfallConfigOf(adsInfoList.front());
  // A climb that rises visits no floor twice. One over floors that the network doesn't keep would never end.
  const bool isStuck = cachedAdList.size() > adsInfoList.size();
  // A fill of zero revenue ends the cycle, since GetAdUnitId would read the zero as a new start.
  // With three floors, the fourth fill ends it too.
  if (!isAtTop && !isStuck && ad->revenue != 0) return ClimbFrom(ad->revenue);
  SetWinner();
  StartCycleIfLow();
}

void InterstitialAdsCsv7::OnInterstitialAdLoadFailedEvent(const std::string&, const NuvoAdError& error) {
  m_LoadingUnit.reset();
  ReportFailure(FloorRequest(), error);
  switch (loadState) {
    case LoadState::WIN: return OnWinFailed();
    case LoadState::BASE: return OnBaseFailed();
    // The winner is settled first, because OnTopFailed counts winners and may begin a cycle that
    // needs an empty list.
    case LoadState::TOP: SetWinner(); return OnTopFailed();
  }
}

void InterstitialAdsCsv7::OnBaseFailed() {
  // The cache is checked again when the timer fires, so no load is made if it has filled up
  // meanwhile.
  m_Retry.Schedule([this] { StartCycleIfLow(); });
}

void InterstitialAdsCsv7::SetWinner() {
  // The cache and this list share the same ad objects, so the mark shows in both. Clearing the
  // list afterwards leaves the cached ads alone.
  if (const auto winner = BestOf(cachedAdList)) {
    winner->isWinner = true;
    ReportWinner(cachedAdList.size());
  }
  cachedAdList.clear();
}

void InterstitialAdsCsv7::ReportWinner(size_t fillCount) const {
  AnalyticsManager::SendEvent(EventConst::AdWinnerResult, EventParams{{AdParameter::AdFormat, format},
                                                                      {AdParameter::CacheSize, fillCount}});
}

void InterstitialAdsCsv7::CheckCacheExpired() {
  m_ExpiryCheck.Start(kExpiryCheckSeconds, [this] {
    NuvoLogger::Log(TAG, "CheckCacheExpired");
    OnExpiryChecked(DestroyExpiredAds());
    // Arms the next check only after this one has finished its work.
    CheckCacheExpired();
  });
}

AdRequestReport InterstitialAdsCsv7::FloorRequest() const {
  return {.waterfallConfig = waterfallConfig, .requestType = requestType, .requestKey = requestKey};
}

std::shared_ptr<NuvoAdInfo> InterstitialAdsCsv7::Stamp(NuvoAdInfo ad, const AdRequestReport& request) {
  ad.requestType = request.requestType;
  ad.requestKey = request.requestKey;
  ad.filledTime = DateTime::Now();
  return std::make_shared<NuvoAdInfo>(std::move(ad));
}

void InterstitialAdsCsv7::ReportFill(AdRequestReport request, const NuvoAdInfo& ad) const {
  // The request is a copy, so these fields don't reach the caller. The size already includes the
  // new ad if it was cached.
  request.cacheSize = CacheSize();
  request.waterfall = ad.waterfall;
  request.revenue = ad.revenue;
  ReportRequest(EventConst::AdFilled, std::move(request));
}

void InterstitialAdsCsv7::ReportFailure(AdRequestReport request, const NuvoAdError& error) const {
  request.cacheSize = CacheSize();
  request.failReason = error.message;
  request.waterfall = error.waterfall;
  ReportRequest(EventConst::AdRequestFailed, std::move(request));
}

}  // namespace sumweave::Nuvolo
