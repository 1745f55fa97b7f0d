#pragma once

#include <array>
#include <string>

namespace sumweave {

class History;
class LevelRecord;

// A band of solving speeds, and the share of players that a win at that speed is said to beat.
struct AppraisalConfig {
  // From the slowest band to the fastest.
  static const std::array<AppraisalConfig, 6> ConfigList;

  // The percentage for a won game, such as "84.05%", drawn from the band of its time per tile.
  static std::string GetRatio(const History& history, const LevelRecord& record);

  // `addNum` is the seconds more that each of the `spaceNum` tiles may take on a harder level.
  bool IsInRange(int addNum, int spaceNum, int useTime) const;
  std::string GetRandomRatio() const;

  int Index = 0;
  int MinValue = 0;  // seconds per tile
  int MaxValue = 0;  // seconds per tile; 0 for no upper bound
  int MinRatio = 0;  // hundredths of a percent
  int MaxRatio = 0;
};

}  // namespace sumweave
