/*
 * Holds the fixed badge table and finds rows by id or by level. Callers get pointers and
 * references into static data, which stay valid for the whole run.
 */
#include "game/battle/badge_config.h"

#include <algorithm>
#include <array>

namespace sumweave {
namespace {

// `GetConfig` uses the id as an index, so a row's first number must equal its position. The level
// ranges join without gaps: level 5 ends row 1 and level 6 opens row 2.
constexpr std::array<BadgeConfig, BadgeConfig::MaxBadgeID + 1> kBadges{{
    {0, 3, 1, 1},     {1, 5, 2, 5},       {2, 8, 6, 10},    {3, 10, 11, 15},  {4, 12, 16, 20},
    {5, 15, 21, 25},  {6, 15, 26, 30},    {7, 20, 31, 35},  {8, 20, 36, 40},  {9, 25, 41, 45},
    {10, 25, 46, 50}, {11, 30, 51, 55},   {12, 30, 56, 60}, {13, 35, 61, 65}, {14, 35, 66, 70},
    {15, 40, 71, 75}, {16, 40, 76, 80},   {17, 45, 81, 85}, {18, 45, 86, 90}, {19, 50, 91, 95},
    {20, 50, 96, 99}, {21, 60, 100, 100},
}};

}  // namespace

std::span<const BadgeConfig> BadgeConfig::ConfigList() { return kBadges; }

const BadgeConfig* BadgeConfig::GetConfig(int id) {
  return id >= 0 && id <= MaxBadgeID ? &kBadges[id] : nullptr;
}

const BadgeConfig& BadgeConfig::GetLevelConfig(int level) {
  const auto row = std::ranges::find_if(
      kBadges, [level](const BadgeConfig& each) { return level >= each.MinLevel && level <= each.MaxLevel; });
  return row != kBadges.end() ? *row : kBadges.back();
}

}  // namespace sumweave
