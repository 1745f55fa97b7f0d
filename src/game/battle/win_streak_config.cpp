/*
 * Holds the fixed table of win scores and streak-restoring costs, looked up by streak.
 */
#include "game/battle/win_streak_config.h"

#include <algorithm>
#include <array>

namespace sumweave {
namespace {

constexpr std::array<WinStreakConfig, WinStreakConfig::GetMaxIndex() + 1> kWinStreaks{{
    {0, 1, 0, false},
    {1, 2, 50, true},
    {2, 4, 100, true},
    {3, 6, 200, true},
    {4, 10, 250, true},
}};

}  // namespace

std::span<const WinStreakConfig> WinStreakConfig::ConfigList() { return kWinStreaks; }

const WinStreakConfig& WinStreakConfig::GetConfig(int index) {
  // Streak 7 is clamped to 4, so it scores 10 and costs 250.
  return kWinStreaks[std::clamp(index, 0, GetMaxIndex())];
}

}  // namespace sumweave
