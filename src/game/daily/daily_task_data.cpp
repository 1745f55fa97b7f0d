/*
 * Tracks progress on one task, its done mark and a snapshot of both for the screens. It is stored
 * as row index, progress and mark.
 */
#include "game/daily/daily_task_data.h"

#include <algorithm>
#include <utility>

#include "common/split_util.h"

namespace sumweave {

DailyTaskData::DailyTaskData(const DailyTaskConfig& config, int progress, bool isRewarded)
    : Config(&config), Progress(std::clamp(progress, 0, config.TargetCount)), IsRewarded(isRewarded) {
  // The snapshot starts equal to the loaded state, so a task done earlier does not show up as new.
  UpdateCache();
}

std::optional<DailyTaskData> DailyTaskData::GetData(std::string_view selfString) {
  const auto fields = SplitUtil::SplitVector<3>(selfString);
  if (!fields) return std::nullopt;
  const auto [index, progress, isDone] = *fields;
  const DailyTaskConfig* config = DailyTaskConfig::GetConfig(index);
  if (!config) return std::nullopt;
  return DailyTaskData(*config, progress, isDone != 0);
}

std::string DailyTaskData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level1, Config->Index, Progress, int{IsRewarded});
}

void DailyTaskData::AddProgress(int addValue) {
  // With 128 of 130 done, adding 5 counts only 2.
  if (!IsDone()) Progress += std::min(addValue, Config->TargetCount - Progress);
}

// Sets the mark and returns true only if it was not set before.
bool DailyTaskData::ClaimReward() { return !std::exchange(IsRewarded, true); }

void DailyTaskData::UpdateCache() {
  IsLastDone = IsRewarded;
  LastProgress = Progress;
}

}  // namespace sumweave
