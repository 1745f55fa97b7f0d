#pragma once

#include "common/singleton.h"

namespace sumweave {

// The two reasons for which the game screen skips the interstitial at the start of a level. It clears them.
struct GameDefine : Singleton<GameDefine> {
  static constexpr int ShopFreeGiftSeconds = 86'400;
  static constexpr int ShopADGiftSeconds = 21'600;

  bool IsFirstGameToday = true;      // no level has been shown since the launch
  bool HasApplicationPause = false;  // the player has been away, and not because of an ad
};

}  // namespace sumweave
