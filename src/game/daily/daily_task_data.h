#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/daily/daily_task_config.h"

namespace sumweave {

// One task of a day's set.
struct DailyTaskData {
  explicit DailyTaskData(const DailyTaskConfig& config, int progress = 0, bool isRewarded = false);
  static std::optional<DailyTaskData> GetData(std::string_view selfString);
  std::string ToString() const;

  // Stops at the target.
  void AddProgress(int addValue);
  bool IsDone() const { return IsRewarded || Progress >= Config->TargetCount; }
  bool IsNearDone(int addValue) const { return addValue >= Config->TargetCount - Progress; }
  // Marks the task as done, and tells whether that is news.
  bool ClaimReward();

  // Takes the snapshot against which the screens animate what changed.
  void UpdateCache();
  bool IsNewDone() const { return IsRewarded && !IsLastDone; }

  const DailyTaskConfig* Config;  // never null
  int Progress;
  bool IsRewarded;  // it had reached its target when a game ended
  int LastProgress = 0;
  bool IsLastDone = false;
};

}  // namespace sumweave
