#pragma once

// The codes with which analytics learns where a gain came from or what a spend bought. Each kind counts its
// own.
namespace sumweave {

namespace CoinFrom {
inline constexpr int kTest = -1;
inline constexpr int kCounterVideo = 0;  // the coin counter anywhere but in a game or on the Home tab
inline constexpr int kLevelComplete = 1;
inline constexpr int kGameVideo = 2;
inline constexpr int kHomeVideo = 3;
inline constexpr int kReviveOfferVideo = 4;
inline constexpr int kHintOfferVideo = 5;
inline constexpr int kKeepWinStreakOfferVideo = 6;
inline constexpr int kTicketOfferVideo = 7;
inline constexpr int kBattleRank = 8;
inline constexpr int kBattleRankVideo = 9;
inline constexpr int kHatRank = 10;
inline constexpr int kHatRankVideo = 11;
inline constexpr int kPurchase = 11;
}  // namespace CoinFrom

namespace CoinSpend {
inline constexpr int kHint = 1;
inline constexpr int kRevive = 2;
inline constexpr int kTickets = 3;
inline constexpr int kKeepWinStreak = 4;
}  // namespace CoinSpend

namespace HintFrom {
inline constexpr int kTest = -1;
inline constexpr int kVideo = 0;
inline constexpr int kBought = 1;
inline constexpr int kMonth = 2;
inline constexpr int kMonthVideo = 3;
inline constexpr int kDailyTask = 4;
inline constexpr int kDailyTaskVideo = 5;
inline constexpr int kBattleRank = 6;
inline constexpr int kBattleRankVideo = 7;
inline constexpr int kHatRank = 8;
inline constexpr int kHatRankVideo = 9;
inline constexpr int kPurchase = 11;
}  // namespace HintFrom

// The ticket dialog opens from the ticket counter or from a battle's play button.
namespace TicketFrom {
inline constexpr int kRecover = 1;
inline constexpr int kCounterBought = 2;
inline constexpr int kCounterVideo = 3;
inline constexpr int kPlayBought = 4;
inline constexpr int kPlayVideo = 5;
}  // namespace TicketFrom

// These two also choose the board that the hats go to.
namespace HatFrom {
inline constexpr int kLevelComplete = 0;  // the week's
inline constexpr int kRankVideo = 1;      // the all-time board
}  // namespace HatFrom

}  // namespace sumweave
