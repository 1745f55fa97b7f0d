#pragma once

#include "common/singleton.h"
#include "engine/ui/sprite.h"
#include "game/economy/consumable_type.h"
#include "game/economy/reward_data.h"

namespace sumweave {

// The sprites that are chosen by a kind or an id. A kind that has no picture gives null.
class AssetManager : public MonoSingleton<AssetManager> {
 public:
  // A month outside 1 to 12 gives January's cup.
  const Sprite* GetCupSprite(int year, int month) const;
  // `type` is the style: 1 to 3 from large to small, anything else the pile that dialogs show.
  const Sprite* GetCurrencySprite(CurrencyType currencyType, int type = 0) const;
  const Sprite* GetPropSprite(PropType propType) const;
  // `type` is the style: 1 or 2, anything else the stack that dialogs show.
  const Sprite* GetHeartSprite(HeartType heartType, int type = 0) const;
  const Sprite* GetScoreSprite(ScoreType scoreType) const;
  const Sprite* GetRewardSprite(RewardType rewardType, int type = 0) const;

  // An id out of range gives the nearest picture.
  const Sprite* GetAvatarSprite(int avatarID) const;
  int GetAvatarMaxID() const;
  const Sprite* GetBadgeSprite(int badgeID) const;
};

}  // namespace sumweave
