/*
 * Turns past revenue into the next request: LoadAfter asks the strategy for a unit and passes it
 * to LoadAd, or stops when there is no unit or its id is empty.
 */
#include "nuvolo/ads/base_ads.h"

#include <fmt/format.h>

#include <ranges>
#include <utility>

#include "nuvolo/ads/ad_const.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

BaseAds::BaseAds(AdFormat adFormat, std::string unitId, std::string slotId, AdFloors floors)
    : Ad(adFormat, std::move(unitId), std::move(slotId)),
      adsInfoList(std::move(floors)),
      historyRevenueList(AdConst::HISTORY_MAX_REVENUE, adFormat) {}

void BaseAds::InitRequestType(LoadState state) {
  loadState = state;
  if (historyRevenueList.IsEmpty() || adsInfoList.empty()) {
    requestLayer = requestStep = 0;
  } else if (state == LoadState::TOP) {
    // A climb keeps the layer of its cycle: WIN gives "1_0" and the next climb "1_1", while BASE
    // gives "2_0" and then "2_1".
    ++requestStep;
  } else {
    requestLayer = state == LoadState::WIN ? 1 : 2;
    requestStep = 0;
  }
  requestType = fmt::format("{}_{}", requestLayer, requestStep);
}

double BaseAds::GetHistoryMaxRevenue() {
  const double max = historyRevenueList.Max();
  NuvoLogger::Log(fmt::format("max revenue : {}", max));
  return max;
}

// Relies on floors sorted from high to low. With 10, 5 and 2, a price of 3 gives 5, and 12 gives
// 10.
const AdConfigInfo& BaseAds::LowestFloorAbove(double ecpm) const {
  for (const AdConfigInfo& floor : adsInfoList | std::views::reverse) {
    if (floor.ecpm > ecpm) return floor;
  }
  return adsInfoList.front();
}

void BaseAds::LoadAfter(double revenue, LoadState state) {
  const auto config = GetAdUnitId(revenue);
  if (config && !config->aid.empty()) LoadAd(*config, historyRevenueList.IsEmpty() ? LoadState::BASE : state);
}

}  // namespace sumweave::Nuvolo
