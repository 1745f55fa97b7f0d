/*
 * Works out what the player wins and hands it to the wallet or the rank board. Plain rewards go
 * straight to GainReward, which picks the receiver by type. For a rewarded ad, ShowRewardedAd
 * passes on the reward as a list of names and amounts together with a callback; the callback runs
 * GainVideoReward, which works out the reward again from the placement and grants it. Rank rewards
 * come from two fixed tables, searched by place.
 */
#include "game/economy/reward_center.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/enum_util.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_config.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "game/rank/rank_manager.h"
#include "nuvolo/ads/ad_manager.h"
#include "puzzle/game_const.h"

namespace sumweave::RewardCenter {
namespace {

namespace Rewarded = Placement::Rewarded;

// Lies outside the values 0 to 2 that PlayerModule reports, so rank ads can be told apart.
constexpr int kRankVideoMode = 3;

// What the places after the row before, down to `lastRank`, win.
struct RankRewardRow {
  // Inclusive. A row begins right after the lastRank of the row before.
  int lastRank;
  std::array<RewardData, 2> rewards;
};

constexpr RankRewardRow HatRow(int lastRank, int coins, int hints) {
  return {lastRank,
          {{{RewardType::Coin, coins, CoinFrom::kHatRank}, {RewardType::Hint, hints, HintFrom::kHatRank}}}};
}

// Takes hints before coins, the reverse of HatRow. Both are plain ints, so swapped arguments would
// compile; the order is also that of the rewards in the list.
constexpr RankRewardRow BattleRow(int lastRank, int hints, int coins) {
  return {
      lastRank,
      {{{RewardType::Hint, hints, HintFrom::kBattleRank}, {RewardType::Coin, coins, CoinFrom::kBattleRank}}}};
}

// Rows must stay in ascending order of lastRank, or the binary search in FindRankReward picks
// wrong ones.
constexpr std::array RankClassicWeekRewardList{HatRow(1, 200, 3), HatRow(2, 100, 2), HatRow(3, 50, 1)};
constexpr std::array RankBattleRewardList{BattleRow(1, 10, 800), BattleRow(2, 8, 500), BattleRow(3, 6, 300),
                                          BattleRow(5, 4, 200), BattleRow(10, 2, 100)};
// Ties the end of each table to the constant for its last rewarded place, so that changing one
// without the other stops the build.
static_assert(RankClassicWeekRewardList.back().lastRank == GameConst::CommonRankLastRewardRank);
static_assert(RankBattleRewardList.back().lastRank == GameConst::BattleRankLastRewardRank);

std::span<const RewardData> FindRankReward(std::span<const RankRewardRow> rows, int rank) {
  // Finds the first row whose lastRank is not below `rank`. In the battle table place 4 lands on
  // the row ending at 5 and wins 4 hints and 200 coins; place 11 is past the end and wins nothing.
  const auto row = std::ranges::lower_bound(rows, rank, {}, &RankRewardRow::lastRank);
  // Without the lower check, rank 0 or a negative one would land on the first row and win the top
  // prize. The spans returned point into the static tables, so they stay valid.
  if (rank < 1 || row == rows.end()) return {};
  return row->rewards;
}

bool IsRankPlacement(std::string_view placement) {
  return placement == Rewarded::HatRankReward || placement == Rewarded::BattleRankReward;
}

int GetRankVideoSource(bool isHatBoard, RewardType type) {
  switch (type) {
    case RewardType::Coin: return isHatBoard ? CoinFrom::kHatRankVideo : CoinFrom::kBattleRankVideo;
    case RewardType::Hint: return isHatBoard ? HintFrom::kHatRankVideo : HintFrom::kBattleRankVideo;
    // Hats have one code for both boards, unlike coins and hints.
    case RewardType::DoctoralHat: return HatFrom::kRankVideo;
    default: return 0;
  }
}

Nuvolo::AdRewardList ToRewardDic(std::span<const RewardData> rewards) {
  Nuvolo::AdRewardList dic;
  for (const RewardData& reward : rewards) dic.emplace_back(EnumName(reward.Type), reward.Num);
  return dic;
}

}  // namespace

void GainReward(const RewardData& rewardData, bool isUpdateUI) {
  const auto [type, num, from] = rewardData;
  // The conversions are tried in turn, and a type that fits none of them is passed over without
  // effect.
  if (const auto currency = RewardConfig::ToCurrencyType(type)) {
    ConsumableManager::Instance().GainCurrency(*currency, num, from, isUpdateUI);
  } else if (const auto prop = RewardConfig::ToPropType(type)) {
    ConsumableManager::Instance().GainProp(*prop, num, from, isUpdateUI);
  } else if (const auto heart = RewardConfig::ToHeartType(type)) {
    ConsumableManager::Instance().GainHeart(*heart, num, from, isUpdateUI);
  } else if (RewardConfig::ToScoreType(type) == ScoreType::DoctoralHat) {
    // Hats belong to the rank board rather than the wallet, so `isUpdateUI` has no bearing on
    // them.
    RankManager::Instance().GainDoctoralHat(num, from);
  }
}

void GainReward(std::span<const RewardData> rewardList, bool isUpdateUI) {
  for (const RewardData& reward : rewardList) GainReward(reward, isUpdateUI);
}

// With false the wallet changes at once but raises no event, so the caller has to bring the shown
// number up to date.
void GainDailyTaskReward() { GainReward(DailyTaskRewardData, false); }

void GainDailyMonthReward() { GainReward(DailyMonthRewardData, false); }

RewardData GainSuccessReward(int formulaCount) {
  const RewardData reward{RewardType::Coin, formulaCount, CoinFrom::kLevelComplete};
  // A count of 0 leaves the wallet unchanged, yet the reward is still returned, with 0 coins.
  GainReward(reward, false);
  return reward;
}

std::optional<RewardData> GainClassicWinReward(int levelType) {
  // Level types outside the list earn no hats. For the others the number of hats equals the
  // difficulty step.
  if (std::ranges::count(GameConst::LevelTypeList, levelType) == 0) return std::nullopt;
  const RewardData reward{RewardType::DoctoralHat, GameConst::GetDifficultyStep(levelType),
                          HatFrom::kLevelComplete};
  GainReward(reward, false);
  return reward;
}

std::span<const RewardData> GetRankReward(RankType rankType, int rank) {
  // Every rank type other than Battle uses the hat table.
  return rankType == RankType::Battle ? FindRankReward(RankBattleRewardList, rank)
                                      : FindRankReward(RankClassicWeekRewardList, rank);
}

std::span<const RewardData> GainRankReward(RankType rankType, int rank) {
  const auto rewards = GetRankReward(rankType, rank);
  // Pays on each call and keeps no record of it, so the caller has to make sure a rank is claimed
  // once.
  GainReward(rewards, true);
  return rewards;
}

void ShowRewardedAd(std::string_view placement, GainAction gainAction, int from, bool isUpdateUI) {
  GameManager::ShowRewardedAd(
      placement, GetVideoRewardDic(placement, from),
      [=, name = std::string(placement)] { GainVideoReward(name, gainAction, from, isUpdateUI); });
}

void ShowRewardedAd(std::string_view placement, RankType rankType, int rank, GainListAction gainAction,
                    bool isUpdateUI) {
  GameManager::ShowRewardedAd(
      placement, GetVideoRewardDic(placement, rankType, rank),
      [=, name = std::string(placement)] { GainVideoReward(name, rankType, rank, gainAction, isUpdateUI); });
}

void ClearRewardedHandler() { Nuvolo::AdManager::ClearRewardHandler(); }

void GainVideoReward(std::string_view placement, const GainAction& gainAction, int from, bool isUpdateUI) {
  const auto reward = GetVideoReward(placement, from, true);
  if (!reward) return;
  // The action runs before the grant, so it still sees the old wallet counts.
  Call(gainAction, *reward);
  GainReward(*reward, isUpdateUI);
}

void GainVideoReward(std::string_view placement, RankType rankType, int rank,
                     const GainListAction& gainAction, bool isUpdateUI) {
  const auto rewards = GetVideoReward(placement, rankType, rank);
  if (rewards.empty()) return;
  Call(gainAction, rewards);
  GainReward(rewards, isUpdateUI);
}

// `from` matters for coins and tickets alone; the other placements carry their own source code.
// Rank placements give nullopt here and belong to the overload that takes a rank.
std::optional<RewardData> GetVideoReward(std::string_view placement, int from, bool isVideo) {
  if (placement == Rewarded::Coin) {
    return RewardData{RewardType::Coin, CurrencyConfig::GetVideoToNum(CurrencyType::Coin), from};
  }
  if (placement == Rewarded::Hint) {
    return RewardData{RewardType::Hint, PropConfig::GetVideoToNum(PropType::Hint), HintFrom::kVideo};
  }
  if (placement == Rewarded::Ticket) {
    return RewardData{RewardType::Ticket, HeartConfig::GetVideoToNum(HeartType::Ticket), from};
  }
  if (placement == Rewarded::DailyMonthReward) {
    // The base reward is paid separately, so the video adds the ratio less one: at a ratio of 3, a
    // base of 10 gets 20 more and comes to 30.
    return isVideo ? DailyMonthRewardData.GetRatio(MonthVideoRatio - 1, HintFrom::kMonthVideo)
                   : DailyMonthRewardData;
  }
  if (placement == Rewarded::DailyTaskReward) {
    return isVideo ? DailyTaskRewardData.GetRatio(DailyTaskVideoRatio - 1, HintFrom::kDailyTaskVideo)
                   : DailyTaskRewardData;
  }
  if (placement == Rewarded::DailyRevive) return VideoReviveData;
  if (placement == Rewarded::BattleKeepWinStreak) return VideoKeepWinStreakData;
  return std::nullopt;
}

std::vector<RewardData> GetVideoReward(std::string_view placement, RankType rankType, int rank) {
  if (!IsRankPlacement(placement)) return {};
  std::vector<RewardData> rewards;
  for (const RewardData& reward : GetRankReward(rankType, rank)) {
    // The placement chooses the source code, while `rankType` chooses the table, so the two have
    // to name the same board.
    const int from = GetRankVideoSource(placement == Rewarded::HatRankReward, reward.Type);
    rewards.push_back(reward.GetRatio(RankRewardVideoRatio - 1, from));
  }
  return rewards;
}

Nuvolo::AdRewardList GetVideoRewardDic(std::string_view placement, int from) {
  const auto reward = GetVideoReward(placement, from, true);
  // Wraps the single reward as a span of length one; it points into the local optional, which
  // lives until the list is built.
  return reward ? ToRewardDic({&*reward, 1}) : Nuvolo::AdRewardList();
}

Nuvolo::AdRewardList GetVideoRewardDic(std::string_view placement, RankType rankType, int rank) {
  return ToRewardDic(GetVideoReward(placement, rankType, rank));
}

// The full factor, base included, whereas GetVideoReward grants one share less. Placements without
// a multiplier give 1.
int GetVideoRatio(std::string_view placement) {
  if (placement == Rewarded::DailyMonthReward) return MonthVideoRatio;
  if (placement == Rewarded::DailyTaskReward) return DailyTaskVideoRatio;
  return IsRankPlacement(placement) ? RankRewardVideoRatio : 1;
}

int GetVideoMode(std::string_view placement) {
  return IsRankPlacement(placement) ? kRankVideoMode : PlayerModule::Instance().GetVideoMode();
}

}  // namespace sumweave::RewardCenter
