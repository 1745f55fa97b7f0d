/*
 * Turns kinds, ids and dates into sprite names and looks those up with FindSprite. Each getter
 * first brings its input into the range that has pictures, or returns null for a kind without one.
 * GetRewardSprite only forwards to the getter of the reward's family. The class keeps no state, so
 * the calls may come in any order.
 */
#include "game/frame/asset_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace sumweave {
namespace {

// The sprites' names; each list has one for each style.
namespace SpriteFinder {
// The position in the list is the style number and entry 0 is the fallback, so reordering changes
// what callers get.
constexpr std::string_view kCoin[] = {"reward/coin_pile", "reward/coin", "reward/coin_small",
                                      "reward/coin_tiny"};
constexpr std::string_view kTicket[] = {"reward/ticket_stack", "reward/ticket", "reward/ticket_small"};
constexpr std::string_view kHint = "reward/hint";
constexpr std::string_view kHat = "reward/hat";
constexpr int kFirstFestiveCupYear = 2025;
// The highest ids, not counts: with 0 included there are 23 avatars and 22 badges.
constexpr int kAvatarMaxID = 22;
constexpr int kBadgeMaxID = 21;
}  // namespace SpriteFinder

// The lists differ in length: style 3 is the tiny coin, but for tickets it is out of range and
// gives the stack. A list must have at least one entry.
const Sprite* InStyle(std::span<const std::string_view> styles, int type) {
  return FindSprite(styles[type > 0 && type < std::ssize(styles) ? type : 0]);
}

}  // namespace

const Sprite* AssetManager::GetCupSprite(int year, int month) const {
  const char* set = year < SpriteFinder::kFirstFestiveCupYear ? "classic" : "festive";
  // May 2024 gives "cup/classic_5"; month 13 of 2025 gives "cup/festive_1".
  return FindSprite(fmt::format("cup/{}_{}", set, month >= 1 && month <= 12 ? month : 1));
}

const Sprite* AssetManager::GetCurrencySprite(CurrencyType currencyType, int type) const {
  return currencyType == CurrencyType::Coin ? InStyle(SpriteFinder::kCoin, type) : nullptr;
}

const Sprite* AssetManager::GetPropSprite(PropType propType) const {
  return propType == PropType::Hint ? FindSprite(SpriteFinder::kHint) : nullptr;
}

const Sprite* AssetManager::GetHeartSprite(HeartType heartType, int type) const {
  return heartType == HeartType::Ticket ? InStyle(SpriteFinder::kTicket, type) : nullptr;
}

const Sprite* AssetManager::GetScoreSprite(ScoreType scoreType) const {
  return scoreType == ScoreType::DoctoralHat ? FindSprite(SpriteFinder::kHat) : nullptr;
}

// The style matters only to coins and tickets. Revive and KeepWinStreak reach the default and have
// no picture.
const Sprite* AssetManager::GetRewardSprite(RewardType rewardType, int type) const {
  switch (rewardType) {
    case RewardType::Coin: return GetCurrencySprite(CurrencyType::Coin, type);
    case RewardType::Hint: return GetPropSprite(PropType::Hint);
    case RewardType::Ticket: return GetHeartSprite(HeartType::Ticket, type);
    case RewardType::DoctoralHat: return GetScoreSprite(ScoreType::DoctoralHat);
    default: return nullptr;
  }
}

const Sprite* AssetManager::GetAvatarSprite(int avatarID) const {
  // Id 30 gives "avatar/22" and -1 gives "avatar/0".
  return FindSprite(fmt::format("avatar/{}", std::clamp(avatarID, 0, GetAvatarMaxID())));
}

int AssetManager::GetAvatarMaxID() const { return SpriteFinder::kAvatarMaxID; }

const Sprite* AssetManager::GetBadgeSprite(int badgeID) const {
  return FindSprite(fmt::format("badge/{}", std::clamp(badgeID, 0, SpriteFinder::kBadgeMaxID)));
}

}  // namespace sumweave
