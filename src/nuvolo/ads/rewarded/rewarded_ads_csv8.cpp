/*
 * Replaces the climb with one that counts only the floors above the price.
 */
#include "nuvolo/ads/rewarded/rewarded_ads_csv8.h"

#include <ranges>
#include <utility>

namespace sumweave::Nuvolo {

RewardedAdsCsv8::RewardedAdsCsv8(std::string unitId, std::string amazonRewardedAdId, AdFloors floors)
    : RewardedAdsCsv7("csv8", std::move(unitId), std::move(amazonRewardedAdId), std::move(floors)) {}

std::optional<AdConfigInfo> RewardedAdsCsv8::ClimbFloor(double ecpm, size_t step) const {
  size_t floorsAbove = 0;
  for (const AdConfigInfo& floor : adsInfoList | std::views::reverse) {
    // Floors that hold a video still count as steps. With floors 20, 10 and 5, a price of 4 and a
    // step of 2 give 10, or 20 if 10 is taken.
    if (floor.ecpm > ecpm && ++floorsAbove >= step && IsAdIdAvaliable(floor.aid)) return floor;
  }
  return std::nullopt;
}

}  // namespace sumweave::Nuvolo
