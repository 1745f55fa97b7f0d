#pragma once

#include <string_view>

// Where an ad is shown. The ad service and analytics receive these names as they stand.
namespace sumweave::Placement {

namespace Inter {
inline constexpr std::string_view GameStart = "GameStart";
inline constexpr std::string_view GameRestart = "GameRestart";
inline constexpr std::string_view GameSuccess = "GameSuccess";
inline constexpr std::string_view GameRetry = "GameRetry";
inline constexpr std::string_view GameResume = "GameResume";
inline constexpr std::string_view BattleExit = "BattleExit";
}  // namespace Inter

namespace Rewarded {
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Hint = "Hint";
inline constexpr std::string_view Ticket = "Ticket";
inline constexpr std::string_view DailyRevive = "DailyRevive";
inline constexpr std::string_view DailyMonthReward = "DailyMonthReward";
inline constexpr std::string_view DailyTaskReward = "DailyTaskReward";
inline constexpr std::string_view BattleKeepWinStreak = "BattleKeepWinStreak";
inline constexpr std::string_view HatRankReward = "HatRankReward";
inline constexpr std::string_view BattleRankReward = "BattleRankReward";
}  // namespace Rewarded

}  // namespace sumweave::Placement
