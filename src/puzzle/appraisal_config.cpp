/*
 * Turns the time of a won game into a percentage text. GetRatio scales each band's seconds per
 * tile by the number of tiles, takes the band that holds the time and draws a random ratio from
 * it.
 */
#include "puzzle/appraisal_config.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "puzzle/records/level_record.h"

namespace sumweave {

const std::array<AppraisalConfig, 6> AppraisalConfig::ConfigList{{
    {0, 15, 0, 8000, 8400},
    {1, 12, 15, 8401, 8800},
    {2, 9, 12, 8801, 9200},
    {3, 6, 9, 9201, 9600},
    {4, 3, 6, 9601, 9900},
    {5, 0, 3, 9901, 9999},
}};

std::string AppraisalConfig::GetRatio(const History& history, const LevelRecord& record) {
  const int addNum = GameConst::GetDifficultyStep(history.LevelType()) - 1;
  const int spaceNum = static_cast<int>(history.NumList().size());
  LogInfo("Appraisal AddNum: {}, SpaceNum: {}, UseTime: {}.", addNum, spaceNum, record.UseTime);
  for (const AppraisalConfig& band : std::span(ConfigList).first(ConfigList.size() - 1)) {
    if (!band.IsInRange(addNum, spaceNum, record.UseTime)) continue;
    LogInfo("Appraisal Checked: {}.", band.Index);
    return band.GetRandomRatio();
  }
  // The fastest band is not tested; it takes whatever the others leave, including a time of 0.
  return ConfigList.back().GetRandomRatio();
}

bool AppraisalConfig::IsInRange(int addNum, int spaceNum, int useTime) const {
  // With 20 tiles and addNum 1, the 12 to 15 band runs from 260 to 320 seconds. Exactly 260
  // belongs to the next faster band, 320 to this one.
  const std::int64_t minTime = spaceNum * (std::int64_t{addNum} + MinValue);
  const std::int64_t maxTime = spaceNum * (std::int64_t{addNum} + MaxValue);
  LogInfo("Appraisal MinTime: {}, MaxTime: {}.", minTime, maxTime);
  return useTime > minTime && (MaxValue <= 0 || useTime <= maxTime);
}

std::string AppraisalConfig::GetRandomRatio() const {
  const int ratio = Rng().Range(MinRatio, MaxRatio + 1);
  // 8400 gives "84%" and 8405 gives "84.05%".
  if (ratio % 100 == 0) return fmt::format("{}%", ratio / 100);
  return fmt::format("{}.{:02}%", ratio / 100, ratio % 100);
}

}  // namespace sumweave
