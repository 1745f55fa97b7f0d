#pragma once

#include <string_view>
#include <vector>

#include "nuvolo/rate/rate_review_manager.h"

// This game's schedule for the store-review prompt.
namespace sumweave::Nuvolo::RateManager {

const std::vector<Interval>& IntervalList();
// Takes "levels,days;levels,days;...". One bad step leaves the whole schedule as it was.
void UpdateInterval(std::string_view abData);

void ShowRateReviewFlow(int currentLevel, bool skipFirstLevel);
void SetRated(RateResult rateResult, int currentLevel, bool feedback);

// Whether the first prompt has been answered. No banner or interstitial shows before that.
bool HasFirstShowRate();

}  // namespace sumweave::Nuvolo::RateManager
