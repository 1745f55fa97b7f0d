#pragma once

#include <string>

#include "nuvolo/ads/rewarded/rewarded_ads_csv7.h"

namespace sumweave::Nuvolo {

// Climbs like `RewardedAdsCsv7`, but sizes the cache by how many videos the player watches, and counts its
// steps from the fill's price instead of from the lowest floor.
class RewardedAdsCsv8 final : public RewardedAdsCsv7 {
 public:
  RewardedAdsCsv8(std::string baseAdId, std::string amazonRewardedAdId, AdFloors floors);

 private:
  std::int64_t CacheMax() const override { return EventManager::RewardedAdsCacheMax(); }
  std::optional<AdConfigInfo> ClimbFloor(double ecpm, size_t step) const override;
  bool ShowsUndescribedFloor() const override { return false; }
};

}  // namespace sumweave::Nuvolo
