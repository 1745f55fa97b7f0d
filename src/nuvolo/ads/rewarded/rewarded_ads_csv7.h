#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "nuvolo/ads/rewarded/rewarded_ads.h"

namespace sumweave::Nuvolo {

// Keeps several videos, one for each unit. It climbs the floors after every fill while the cache is small,
// and starts again from the revenue history when the cache runs low.
class RewardedAdsCsv7 : public RewardedAds {
 public:
  RewardedAdsCsv7(std::string baseAdId, std::string amazonRewardedAdId, AdFloors floors);

 protected:
  using RewardedAds::RewardedAds;

  // The cache size at which a climb stops.
  virtual std::int64_t CacheMax() const;
  // The next floor of a climb, in steps of at least 1.
  virtual std::optional<AdConfigInfo> ClimbFloor(double ecpm, size_t step) const;
  // Whether a ready floor that the mediation service cannot describe may be shown for want of a better one.
  virtual bool ShowsUndescribedFloor() const { return true; }

  // The unit holds no video, so it may be loaded.
  static bool IsAdIdAvaliable(const std::string& adId) { return !IsReady(adId); }

 private:
  std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) final;
  void LoadAd(const AdConfigInfo& config, LoadState state) final;
  std::string GetMaxRewardedAd() const final;
  void OnLoaded(const MediatedAd& ad) final;
  void OnLoadFailed(const std::string& adUnitId, const MediationError& error) final;
  void Reload(const std::string&) final { StartCycleIfLow(); }

  bool ShouldRequest() const;
  void StartCycleIfLow();
  // The highest floor not above the price, or the next one up that is free.
  std::optional<AdConfigInfo> StartFloor(double ecpm) const;
  std::optional<AdConfigInfo> HighestFreeFloor() const;
  // Where to go on when the first load of a cycle has failed.
  std::optional<AdConfigInfo> GetBaseAdUnit() const;
  AdRequestReport RequestReport(const std::string& adUnitId) const;

  std::set<std::string> loadingIdList;
};

}  // namespace sumweave::Nuvolo
