#pragma once

#include <string>

#include "nuvolo/ads/rewarded/rewarded_ads_csv1.h"

namespace sumweave::Nuvolo {

// Beside the default unit's video, keeps one from the floor above what the default unit pays.
class RewardedAdsCsv3 final : public RewardedAdsCsv1 {
 public:
  RewardedAdsCsv3(std::string baseAdId, std::string amazonRewardedAdId, AdFloors floors);

 private:
  std::string GetMaxRewardedAd() const override;
  void OnLoaded(const MediatedAd& ad) override;
  void Reload(const std::string& adUnitId) override;

  // Empty without floors.
  std::string GetTopRewardedAdId(double baseEcpm) const;
  void RequestTopRewardedVideo(const std::string& topRewardedAdId);
  const AdConfigInfo* HighestReadyFloor() const;
};

}  // namespace sumweave::Nuvolo
