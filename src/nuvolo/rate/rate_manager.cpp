/*
 * Holds the launch's prompt schedule and passes it to RateReviewManager, which decides and
 * records. The schedule starts with the built-in steps and can be replaced as a whole.
 */
#include "nuvolo/rate/rate_manager.h"

#include "common/split_util.h"
#include "engine/core/engine.h"

namespace sumweave::Nuvolo::RateManager {
namespace {

struct Schedule {
  std::vector<Interval> steps = {{3, 0}, {50, 3}, {50, 7}};
};

}  // namespace

// UpdateInterval replaces the contents, so do not keep elements, iterators or spans across a call
// to it.
const std::vector<Interval>& IntervalList() { return PerLaunch<Schedule>().steps; }

void UpdateInterval(std::string_view abData) {
  // Collected aside, so that a return halfway leaves the old schedule untouched. "3,0;50,3"
  // becomes {3, 0} and {50, 3}.
  std::vector<Interval> steps;
  for (const std::string& piece : SplitUtil::Split(abData, SplitChar::Level3)) {
    const auto numbers = SplitUtil::SplitInts(piece, SplitChar::Level2);
    if (!numbers || numbers->size() != 2) return;
    steps.push_back({.levels = (*numbers)[0], .days = (*numbers)[1]});
  }
  if (!steps.empty()) PerLaunch<Schedule>().steps = std::move(steps);
}

void ShowRateReviewFlow(int currentLevel, bool skipFirstLevel) {
  RateReviewManager::ShowRateReviewFlow(currentLevel, skipFirstLevel, IntervalList());
}

void SetRated(RateResult rateResult, int currentLevel, bool feedback) {
  RateReviewManager::SetRated(rateResult, currentLevel, feedback);
}

// SetRated raises the count for a postponement and writes HasRated for a rating, so both have to
// be looked at.
bool HasFirstShowRate() {
  return Prefs().HasKey(RateReviewManager::HasRated) || Prefs().GetInt(RateReviewManager::RateCount) > 0 ||
         IntervalList().empty();
}

}  // namespace sumweave::Nuvolo::RateManager
