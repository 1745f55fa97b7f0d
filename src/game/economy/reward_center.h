#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/economy/reward_data.h"
#include "game/economy/source_code.h"
#include "game/rank/rank_type.h"
#include "nuvolo/ads/ad_request.h"

// Grants every reward, and knows what each rewarded video and each final place pays. With `isUpdateUI` the
// wallet announces a gain; callers that play a fly-in pass false.
namespace sumweave::RewardCenter {

inline constexpr RewardData DailyTaskRewardData{RewardType::Hint, 3, HintFrom::kDailyTask};
inline constexpr RewardData DailyMonthRewardData{RewardType::Hint, 3, HintFrom::kMonth};
inline constexpr RewardData VideoReviveData{RewardType::Revive, 1, 0};
inline constexpr RewardData VideoKeepWinStreakData{RewardType::KeepWinStreak, 1, 0};

// What a video multiplies a reward by that has already been granted once.
inline constexpr int MonthVideoRatio = 2;
inline constexpr int DailyTaskVideoRatio = 2;
inline constexpr int RankRewardVideoRatio = 2;

using GainAction = std::function<void(const RewardData&)>;
using GainListAction = std::function<void(const std::vector<RewardData>&)>;

// A revive or a kept streak changes nothing here: the caller performs it.
void GainReward(const RewardData& rewardData, bool isUpdateUI);
void GainReward(std::span<const RewardData> rewardList, bool isUpdateUI);
void GainDailyTaskReward();
void GainDailyMonthReward();
// One coin for each equation line.
RewardData GainSuccessReward(int formulaCount);
// The hats for a level type of the main modes.
std::optional<RewardData> GainClassicWinReward(int levelType);

// Empty for a place that wins nothing.
std::span<const RewardData> GetRankReward(RankType rankType, int rank);
std::span<const RewardData> GainRankReward(RankType rankType, int rank);

// Plays a video for one of `Placement::Rewarded`. When it pays, `gainAction` (which may be empty) hears of
// the reward just before it is granted. Whoever starts a video calls ClearRewardedHandler when its window
// closes.
void ShowRewardedAd(std::string_view placement, GainAction gainAction, int from, bool isUpdateUI);
// The same for the two placements that double a season's reward.
void ShowRewardedAd(std::string_view placement, RankType rankType, int rank, GainListAction gainAction,
                    bool isUpdateUI);
void ClearRewardedHandler();

void GainVideoReward(std::string_view placement, const GainAction& gainAction, int from, bool isUpdateUI);
void GainVideoReward(std::string_view placement, RankType rankType, int rank,
                     const GainListAction& gainAction, bool isUpdateUI);

// What the placement's video pays; without `isVideo`, the reward that such a video would double.
std::optional<RewardData> GetVideoReward(std::string_view placement, int from, bool isVideo);
std::vector<RewardData> GetVideoReward(std::string_view placement, RankType rankType, int rank);
Nuvolo::AdRewardList GetVideoRewardDic(std::string_view placement, int from);
Nuvolo::AdRewardList GetVideoRewardDic(std::string_view placement, RankType rankType, int rank);

// 1 for a placement that doubles nothing.
int GetVideoRatio(std::string_view placement);
// The mode reported with an ad: 0 main, 1 daily, 2 battle, 3 a season's reward.
int GetVideoMode(std::string_view placement);

}  // namespace sumweave::RewardCenter
