#pragma once

#include <span>

namespace sumweave::Nuvolo {

// One step of the schedule: how many games and whole days must pass after the last postponement.
struct Interval {
  int levels = 0;
  int days = 0;

  bool operator==(const Interval&) const = default;
};

enum class RateResult { NotFullStar, FullStar, Skip };

// Decides when the player is asked for a store rating. Only the player's answer is recorded, not the asking.
namespace RateReviewManager {

inline constexpr char RateCount[] = "nuvo_rate_count";
inline constexpr char LastRateDay[] = "nuvo_last_rate_day";
inline constexpr char LastRateLevel[] = "nuvo_last_rate_level";
inline constexpr char HasRated[] = "nuvo_has_rated";

// Raises the hub's rate event if a prompt is due, and says whether it was. With `skipFirstLevel`, the first
// call of a launch never prompts.
bool ShowRateReviewFlow(int currentLevel, bool skipFirstLevel, std::span<const Interval> intervalList);
void ShowRateFlow();

// `Skip` moves on to the schedule's next step. A rating ends the schedule and opens the store page or, with
// `feedback` and fewer than all stars, the feedback mail.
void SetRated(RateResult rateResult, int currentLevel, bool feedback);

}  // namespace RateReviewManager
}  // namespace sumweave::Nuvolo
