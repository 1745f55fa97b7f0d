/*
 * Fills a cache of several videos by walking the price floors. A fill with a known price leads to
 * a dearer request until the cache reaches its maximum, and a closed video or a failed load starts
 * a new cycle if the cache is below its minimum. The start of a cycle takes its price from the
 * revenue history, while a climb takes it from the last fill. Since adsInfoList runs from the
 * highest floor to the lowest, the searches for the lowest suitable floor go through it backwards.
 */
#include "nuvolo/ads/rewarded/rewarded_ads_csv7.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "common/enum_util.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

namespace Remote = FirebaseRemoteConfig;

size_t RequestStep() {
  // At least 1, because ClimbFloor advances its loop by this and would never end with 0.
  return static_cast<size_t>(
      std::max<std::int64_t>(1, Remote::GetLongValue(Remote::rewarded_ad_request_step, 1)));
}

}  // namespace

RewardedAdsCsv7::RewardedAdsCsv7(std::string unitId, std::string amazonRewardedAdId, AdFloors floors)
    : RewardedAds("csv7", std::move(unitId), std::move(amazonRewardedAdId), std::move(floors)) {}

std::int64_t RewardedAdsCsv7::CacheMax() const {
  return Remote::GetCountValue(Remote::rewarded_ad_cache_max, kDefaultRewardedAdCacheMax);
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetAdUnitId(double baseRevenue) {
  // With nothing to show, the default unit comes before any floor.
  if (adsInfoList.empty() || GetCacheSize() == 0) return DefaultUnit();

  std::optional<AdConfigInfo> floor;
  // A revenue of 0 stands for a start from the history, not for a price.
  if (baseRevenue == 0) {
    const double max = GetHistoryMaxRevenue();
    if (max == 0) return DefaultUnit();
    floor = StartFloor(ToEcpm(max));
  } else {
    floor = ClimbFloor(ToEcpm(baseRevenue), RequestStep());
  }
  // If the search finds nothing, any floor without a video will do, the highest first. The result
  // is empty when every floor is ready.
  return floor ? floor : HighestFreeFloor();
}

std::optional<AdConfigInfo> RewardedAdsCsv7::StartFloor(double ecpm) const {
  // Needs at least one floor, which GetAdUnitId has checked.
  const size_t lowest = adsInfoList.size() - 1;
  for (size_t i = adsInfoList.size(); i-- > 0;) {
    // The candidate is one place below the floor that beats the price, or the lowest floor itself.
    // With floors 20, 10 and 5 and a price of 7, 10 is the first above, so 5 is returned. If 5
    // already holds a video, the next round finds 20 and returns 10.
    const AdConfigInfo& below = adsInfoList[std::min(i + 1, lowest)];
    if (adsInfoList[i].ecpm > ecpm && IsAdIdAvaliable(below.aid)) return below;
  }
  return std::nullopt;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::ClimbFloor(double ecpm, size_t step) const {
  // Steps are counted from the lowest floor, whatever the price. With floors 40, 20, 10 and 5, a
  // step of 2 looks at 5 and 20 only, so a price of 8 leads to 20.
  for (size_t rank = 0; rank < adsInfoList.size(); rank += step) {
    const AdConfigInfo& floor = adsInfoList[adsInfoList.size() - 1 - rank];
    if (floor.ecpm > ecpm && IsAdIdAvaliable(floor.aid)) return floor;
  }
  return std::nullopt;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::HighestFreeFloor() const {
  const auto floor = std::ranges::find_if(adsInfoList, IsAdIdAvaliable, &AdConfigInfo::aid);
  return floor == adsInfoList.end() ? std::nullopt : std::optional(*floor);
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetBaseAdUnit() const {
  if (IsAdIdAvaliable(baseAdId)) return DefaultUnit();
  const auto revenue = RevenueOf(baseAdId);
  for (const AdConfigInfo& floor : adsInfoList | std::views::reverse) {
    // Takes the cheapest free floor that beats the default unit's waiting video, or simply the
    // cheapest free one if that video's revenue is unknown. With the video at 7 and floors 20, 10
    // and 5 free, this is 10.
    if (IsAdIdAvaliable(floor.aid) && (!revenue || floor.ecpm > ToEcpm(*revenue))) return floor;
  }
  return HighestFreeFloor();
}

void RewardedAdsCsv7::LoadAd(const AdConfigInfo& config, LoadState state) {
  const std::string& unitId = config.aid;
  // GetAdUnitId can answer with the default unit as well, and a load of that unit counts as BASE
  // whatever the caller passed.
  if (unitId == baseAdId) state = LoadState::BASE;
  const bool isReady = IsReady(unitId);
  NuvoLogger::Log(TAG, fmt::format("LoadAd id : {}, ecpm: {} loadState :{}, isReady :{}", unitId, config.ecpm,
                                   EnumName(state), isReady ? "True" : "False"));
  if (isReady) return;
  if (loadingIdList.contains(unitId)) return NuvoLogger::Log(TAG, unitId + " is loading.");
  // A video on screen may no longer count as ready, so the test above would not stop a second load
  // of its unit. EndShow clears the id before it calls Reload, which lets the unit load again.
  if (unitId == displaying_id) return NuvoLogger::Log(TAG, unitId + " is displaying.");

  // The request type and key change only after all the checks, so an ignored call leaves those of
  // an earlier request alone.
  InitRequestType(state);
  GenerateReqeustKey(unitId);
  ReportRequest(EventConst::AdRequest, RequestReport(unitId));
  // The capture copies the string, although unitId is a reference here.
  LoadAfterBid(unitId, [this, unitId] {
    loadingIdList.insert(unitId);
    Mediation().Load(FullScreenAdKind::Rewarded, unitId);
  });
}

void RewardedAdsCsv7::OnLoaded(const MediatedAd& ad) {
  loadingIdList.erase(ad.unitId);
  CacheFilledTime(ad.unitId);
  AdRequestReport report = RequestReport(ad.unitId);
  report.revenue = ad.revenue;
  ReportRequest(EventConst::AdFilled, report);
  historyRevenueList.Add(ad.revenue);
  m_Retry.Reset();
  // The cache size already includes this fill if its unit is ready. With a maximum of 3, the climb
  // goes on at 2 and stops at 3. A fill of 0 has no price to climb from.
  if (!adsInfoList.empty() && ad.revenue != 0 && report.cacheSize < CacheMax()) ClimbFrom(ad.revenue);
}

void RewardedAdsCsv7::OnLoadFailed(const std::string& adUnitId, const MediationError& error) {
  AdRequestReport report = RequestReport(adUnitId);
  report.failReason = error.message;
  ReportRequest(EventConst::AdRequestFailed, report);
  // Must come before the restarts below, or LoadAd would turn the same unit away as still loading.
  loadingIdList.erase(adUnitId);
  switch (loadState) {
    // Only this state waits for the timer. The other two go on at once, and WIN does so with a
    // BASE load.
    case LoadState::BASE: return m_Retry.Schedule([this] { StartCycleIfLow(); });
    case LoadState::TOP: return StartCycleIfLow();
    case LoadState::WIN:
      if (const auto unit = GetBaseAdUnit()) LoadAd(*unit, LoadState::BASE);
      return;
  }
}

std::string RewardedAdsCsv7::GetMaxRewardedAd() const {
  std::string best = IsReady(baseAdId) ? baseAdId : std::string();
  double bestRevenue = best.empty() ? 0 : RevenueOf(baseAdId).value_or(0);
  for (const AdConfigInfo& floor : adsInfoList) {
    if (!IsReady(floor.aid)) continue;
    if (const auto revenue = RevenueOf(floor.aid)) {
      // On equal revenue the later entry wins, so a floor beats the default unit and a lower floor
      // beats a higher one.
      if (*revenue < bestRevenue) continue;
      best = floor.aid;
      bestRevenue = *revenue;
    } else if (best.empty() && ShowsUndescribedFloor()) {
      // bestRevenue stays at 0 here, so a later floor with a known revenue still replaces this
      // one.
      best = floor.aid;
    }
  }
  return best;
}

bool RewardedAdsCsv7::ShouldRequest() const {
  const int cacheSize = GetCacheSize();
  // Without floors there is just the default unit to fill, so the configured minimum does not
  // apply.
  if (adsInfoList.empty()) return cacheSize == 0;
  const int min = Remote::GetCountValue(Remote::rewarded_ad_cache_min, kDefaultRewardedAdCacheMin);
  NuvoLogger::Log(TAG, fmt::format("cacheSize: {}, minCacheSize: {}", cacheSize, min));
  return cacheSize < min;
}

void RewardedAdsCsv7::StartCycleIfLow() {
  if (ShouldRequest()) StartCycle();
}

AdRequestReport RewardedAdsCsv7::RequestReport(const std::string& adUnitId) const {
  return {.waterfallConfig = adUnitId,
          .requestType = requestType,
          .requestKey = requestKey,
          .cacheSize = GetCacheSize()};
}

}  // namespace sumweave::Nuvolo
