/*
 * Adds a second video, from a price floor, to the one of the default unit. Each fill of the
 * default unit sets the price that the floor has to beat, and the floor is requested only while no
 * other floor is ready. At a show, the two are compared by revenue.
 */
#include "nuvolo/ads/rewarded/rewarded_ads_csv3.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

// Over all the videos that this install has been paid for.
float AveragePaidEcpm() {
  const int count = Prefs().GetInt(AdConst::HISTORY_REWARDS_COUNT);
  // Before the first paid video the average is 0, which leaves the price of the current fill to
  // decide alone.
  if (count <= 0) return 0;
  return Prefs().GetFloat(AdConst::HISTORY_REWARDS_REVENUE) * kImpressionsPerEcpm / static_cast<float>(count);
}

}  // namespace

RewardedAdsCsv3::RewardedAdsCsv3(std::string unitId, std::string amazonRewardedAdId, AdFloors floors)
    : RewardedAdsCsv1("csv3", std::move(unitId), std::move(amazonRewardedAdId), std::move(floors)) {}

std::string RewardedAdsCsv3::GetMaxRewardedAd() const {
  const AdConfigInfo* top = HighestReadyFloor();
  if (!top) return baseAdId;
  const auto topRevenue = RevenueOf(top->aid);
  // Without a ready default video there is nothing to compare with. A floor of unknown revenue is
  // shown ahead of the default video too.
  if (!IsReady(baseAdId) || !topRevenue) return top->aid;
  const auto baseRevenue = RevenueOf(baseAdId);
  if (!baseRevenue) return baseAdId;
  NuvoLogger::Log(TAG, fmt::format("Compare ad value to show : main-{}, top-{}", *baseRevenue, *topRevenue));
  // A tie goes to the floor.
  return *topRevenue >= *baseRevenue ? top->aid : baseAdId;
}

void RewardedAdsCsv3::OnLoaded(const MediatedAd& ad) {
  RewardedAdsCsv1::OnLoaded(ad);
  // Stops a floor's own fill from asking for a further floor.
  if (ad.unitId != baseAdId) return;

  const double ecpm = ToEcpm(ad.revenue);
  const float average = AveragePaidEcpm();
  // The higher price counts: a fill at 4 with an average of 6 looks for a floor above 6.
  const std::string topId = GetTopRewardedAdId(std::max<double>(ecpm, average));
  NuvoLogger::Log(TAG,
                  fmt::format("topRewardedAdId : {}, ecpm = {}, history ecpm = {}", topId, ecpm, average));
  RequestTopRewardedVideo(topId);
}

void RewardedAdsCsv3::Reload(const std::string& adUnitId) {
  if (adUnitId == baseAdId) return RequestRewardedVideo();
  // A floor that was shown is requested again as it is, without a new look at the prices.
  RequestTopRewardedVideo(adUnitId);
}

std::string RewardedAdsCsv3::GetTopRewardedAdId(double baseEcpm) const {
  return adsInfoList.empty() ? std::string() : LowestFloorAbove(baseEcpm).aid;
}

void RewardedAdsCsv3::RequestTopRewardedVideo(const std::string& topRewardedAdId) {
  if (!Mediation().IsInitialized() || topRewardedAdId.empty()) return;
  if (HighestReadyFloor()) return NuvoLogger::Log(TAG, "top rewarded video ready");
  LoadAd({.aid = topRewardedAdId}, LoadState::TOP);
}

const AdConfigInfo* RewardedAdsCsv3::HighestReadyFloor() const {
  // The first match is the highest only because adsInfoList runs from the highest floor to the
  // lowest. The pointer returned leads into that list, so it holds only while the list is
  // unchanged.
  const auto floor = std::ranges::find_if(adsInfoList, IsReady, &AdConfigInfo::aid);
  return floor == adsInfoList.end() ? nullptr : &*floor;
}

}  // namespace sumweave::Nuvolo
