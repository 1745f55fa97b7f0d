#pragma once

#include <span>

namespace sumweave {

// One badge: the battle levels that wear it and the points that each of them needs.
struct BadgeConfig {
  static constexpr int MaxBadgeID = 21;

  // The rows in `ID` order.
  static std::span<const BadgeConfig> ConfigList();
  // Null for an unknown id.
  static const BadgeConfig* GetConfig(int id);
  // A level outside 1 to 100 wears the last badge.
  static const BadgeConfig& GetLevelConfig(int level);

  int ID;  // also the index of the badge's picture
  int LevelUpScore;
  int MinLevel;
  int MaxLevel;
};

}  // namespace sumweave
