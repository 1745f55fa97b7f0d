#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sumweave {

// For a range of battle levels, the player's chance of being meant to win at each length of streak.
struct WinRateConfig {
  static constexpr int kMaxStreak = 10;

  // The built-in rows.
  static std::span<const WinRateConfig> ConfigList();
  static std::optional<WinRateConfig> GetConfig(int id);
  // A level outside the table takes the nearest row.
  static WinRateConfig GetLevelConfig(int level);
  // Draws whether the player is meant to win.
  static bool GetResult(int level, int winStreakLevel);
  // Replaces the rows for this launch from a header line and lines of "MinLevel,MaxLevel,rate,rate...", in
  // ascending order. A text with a bad line changes nothing.
  static void UpdateWinRateConfig(std::string_view configStr);

  float GetRate(int winStreakLevel) const;
  std::string ToString() const;

  int ID;
  int MinLevel;
  int MaxLevel;
  std::array<float, kMaxStreak + 1> RateDic;
};

}  // namespace sumweave
