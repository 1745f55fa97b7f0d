/*
 * Pairs a player with a level and its badge. Change the level through `UpdateLevel`, which looks
 * the badge up again and so keeps the two in step.
 */
#pragma once

#include <memory>

#include "game/battle/badge_config.h"
#include "game/rank/player.h"

namespace sumweave {

// One side of a match.
struct BattlePlayer {
  BattlePlayer() = default;
  BattlePlayer(std::shared_ptr<const Player> player, int level) : User(std::move(player)) {
    UpdateLevel(level);
  }

  void UpdateLevel(int level) {
    Level = level;
    BadgeID = BadgeConfig::GetLevelConfig(level).ID;
  }

  std::shared_ptr<const Player> User;
  // The defaults agree with the badge table, where level 1 wears badge 0.
  int Level = 1;
  int BadgeID = 0;
};

}  // namespace sumweave
