/*
 * Keeps the prompt's state in the preferences: the number of postponements, the day and level of
 * the last one, and a mark that stops the prompts. ShowRateReviewFlow reads this state and raises
 * an event; SetRated writes it when the answer comes. A prompt left unanswered therefore stays
 * due.
 */
#include "nuvolo/rate/rate_review_manager.h"

#include <cmath>

#include "engine/core/engine.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo::RateReviewManager {
namespace {

constexpr Interval kFallbackSchedule[] = {{6, 0}, {30, 3}, {50, 7}};
constexpr double kHoursPerDay = 24;

struct LaunchProgress {
  bool isFirstLevel = true;
};

// Whole days since the first open.
int DayNumber() { return static_cast<int>(std::floor(StatusManager::Hours() / kHoursPerDay)); }

// The number of postponements picks the step. With {3, 0}, {50, 3}, one `Skip` at level 10 on day
// 1 selects {50, 3}, so the next prompt is due from level 60 and day 4, when both are reached.
bool IsDue(int currentLevel, std::span<const Interval> schedule) {
  const size_t index = ReadCounter(RateCount);
  // Once each step has been postponed, no further prompt is due.
  if (index >= schedule.size()) return false;
  // Widened to 64 bits so that the subtraction cannot overflow.
  const int64_t levels = int64_t{currentLevel} - Prefs().GetInt(LastRateLevel);
  const int64_t days = int64_t{DayNumber()} - Prefs().GetInt(LastRateDay);
  return levels >= schedule[index].levels && days >= schedule[index].days;
}

}  // namespace

bool ShowRateReviewFlow(int currentLevel, bool skipFirstLevel, std::span<const Interval> intervalList) {
  if (Prefs().HasKey(HasRated)) return false;
  // Used up even when `skipFirstLevel` is false, so a later call in the launch that passes true is
  // not held back.
  const bool isFirstLevel = std::exchange(PerLaunch<LaunchProgress>().isFirstLevel, false);
  if (skipFirstLevel && isFirstLevel) return false;

  const bool isDue = IsDue(currentLevel, intervalList.empty() ? kFallbackSchedule : intervalList);
  if (isDue) ShowRateFlow();
  return isDue;
}

void ShowRateFlow() { NuvoEventHandler::ShowRateReviewFlowEvent(); }

void SetRated(RateResult rateResult, int currentLevel, bool feedback) {
  if (rateResult == RateResult::Skip) {
    IncrementCounter(RateCount);
    Prefs().SetInt(LastRateDay, DayNumber());
    Prefs().SetInt(LastRateLevel, currentLevel);
    return;
  }
  // Any answer but `Skip` stops the prompts, including a low rating without feedback. It is
  // recorded before the app hands over to the store page.
  Prefs().SetInt(HasRated, 1);
  if (rateResult == RateResult::FullStar) {
    TheDevice().OpenUrl(NuvoloSettings::Instance().StoreDetailsUrl + TheDevice().Facts().appIdentifier);
  } else if (feedback) {
    StatusManager::Feedback();
  }
}

}  // namespace sumweave::Nuvolo::RateReviewManager
