#pragma once

#include "game/rank/rank_type.h"

namespace sumweave {

// What the Home scene asks of the open leaderboard panel when a season has ended. The panel's component
// implements it; the scene finds it on the panel's node, so neither has to know the other's header.
class IRankPanel {
 public:
  // Shows the reward of the finished season once the panel is ready for it, and keeps it until then.
  virtual void GetRankReward(RankType rankType, int rank) = 0;
  // Makes a season that was held back the current one, and announces it when the panel shows that board.
  virtual void UpdateNewSeason(RankType rankType, bool hasCache) = 0;

 protected:
  ~IRankPanel() = default;
};

}  // namespace sumweave
