#pragma once

#include <optional>
#include <string>

#include "nuvolo/ads/ad.h"
#include "nuvolo/ads/ad_records.h"
#include "nuvolo/ads/revenue_history.h"

namespace sumweave::Nuvolo {

enum class LoadState {
  // Starts a cycle at the floor that the revenue history suggests.
  WIN,
  // Loads the default unit.
  BASE,
  // Climbs to a higher floor after a fill.
  TOP
};

// The base of the strategies that pick among floored units by what earlier fills paid.
class BaseAds : public Ad {
 public:
  // Marks the ad that pays more; of equals, the floor's.
  static void SetWinner(NuvoAdInfo& baseAd, NuvoAdInfo& topAd) {
    (baseAd.revenue > topAd.revenue ? baseAd : topAd).isWinner = true;
  }

 protected:
  BaseAds(AdFormat format, std::string baseAdId, std::string amazonSlotId, AdFloors floors);

  // The unit to request after a fill of `baseRevenue`; 0 asks for the start of a cycle.
  virtual std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) = 0;
  virtual void LoadAd(const AdConfigInfo& config, LoadState state) = 0;

  void StartCycle() { LoadAfter(0, LoadState::WIN); }
  void ClimbFrom(double revenue) { LoadAfter(revenue, LoadState::TOP); }
  // Sets `loadState` and `requestType`, such as "1_0" for a new cycle and "1_2" after two climbs.
  void InitRequestType(LoadState state);

  double GetHistoryMaxRevenue();
  AdConfigInfo DefaultUnit() const { return {.aid = baseAdId}; }
  // The highest floor when the price beats them all. There must be floors.
  const AdConfigInfo& LowestFloorAbove(double ecpm) const;

  const AdFloors adsInfoList;
  RevenueHistory historyRevenueList;
  // Those of the latest request.
  LoadState loadState = LoadState::WIN;
  std::string requestType;

 private:
  void LoadAfter(double revenue, LoadState state);

  int requestLayer = 0;
  int requestStep = 0;
};

}  // namespace sumweave::Nuvolo
