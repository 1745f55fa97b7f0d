/*
 * Drives the running RankManager across the ends of seasons and checks what the player gets from
 * them. PlaceUser sets up the final place, and then time passes either in Step, with the app
 * running, or in Restart, with it closed. A rewarded place is paid at once, but the new season
 * waits until UpdateNewSeason or a restart puts it in place; without a reward the season is
 * replaced straight away. The expected sums start from the 10 coins and 3 hints held beforehand.
 */
#include "game/economy/source_code.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;

using RankManagerTest = RulesTest;

constexpr RankType kHatBoard = RankType::DoctoralHat;
constexpr RankType kBattle = RankType::Battle;
const DateTime kEndOfWeek(2026, 3, 15, 23, 59, 50);
const DateTime kEndOfMonth(2026, 3, 31, 23, 59, 50);

RankManager& Ranks() { return RankManager::Instance(); }

// Puts the user on that place of the current season, far from both neighbours, and stores the board.
void PlaceUser(RankType type, int rank) {
  RankSeasonData& board = type == kHatBoard ? *Ranks().CommonSeasonData() : *Ranks().BattleSeasonData();
  board.MasterData()->Score = 1000;
  // Expects the user to stand at this place or below it beforehand, as on a fresh board. If the
  // user held one of the places above, this would overwrite the user's own 1000 points and the
  // ranking would come out wrong.
  for (int place = 1; place < rank; ++place) board.GetUserData(place)->Score = 2000;
  board.UpdateRank();
  // The rows were changed behind the manager's back, so the board is stored here for a later
  // Restart to find.
  Prefs().SetString(type == kHatBoard ? "Common_Week_RankData" : "Battle_RankData", board.ToString());
}

int SumScores(const RankBoard& board) {
  int sum = 0;
  for (const auto& row : board.RankList()) sum += row->Score;
  return sum;
}

// The ways in which a season's end can pass.
enum class Passing { AppOpen, AppClosed, MidGame };

class SeasonEndTest : public RulesTest, public WithParamInterface<Passing> {
 protected:
  // Returns the coins that a game played meanwhile earned.
  int PassSeasonEnd() {
    if (GetParam() == Passing::AppOpen) Step(20);
    if (GetParam() == Passing::AppClosed) Restart(20);
    if (GetParam() != Passing::MidGame) return 0;

    const HeldGame game = Enter(GameConst::RelaxModeType);
    Step(20);
    // The season has ended by now, but nothing is paid while a game is held; the reward comes
    // after the game is left.
    EXPECT_EQ(Coins(), 10);
    Win(game);
    Leave(game, true);
    Step(1);
    return static_cast<int>(game.history->LineDic().size());
  }
};
INSTANTIATE_TEST_SUITE_P(Ways, SeasonEndTest, Values(Passing::AppOpen, Passing::AppClosed, Passing::MidGame),
                         [](const auto& way) { return std::string(EnumName(way.param)); });

TEST_P(SeasonEndTest, AWeekPaysOnceAndIsHeldUntilShown) {
  StartWith(7, kEndOfWeek);
  PlaceUser(kHatBoard, 3);
  const int earned = PassSeasonEnd();
  Step(5);
  EXPECT_EQ(Ranks().HasSeasonReward(kHatBoard), 3);
  EXPECT_THAT(Ranks().CanShowRankChange(kHatBoard, false), Optional(FieldsAre(false, true)));
  EXPECT_TRUE(Ranks().UpdateNewSeason(kHatBoard));
  EXPECT_FALSE(Ranks().UpdateNewSeason(kHatBoard));
  EXPECT_EQ(Ranks().CommonSeasonData()->StartDate(), DateTime(2026, 3, 16));

  Restart();
  EXPECT_EQ(Coins(), 10 + earned + 50);
  EXPECT_EQ(Hints(), 3 + 1);
  EXPECT_THAT(Ranks().CommonTotalData()->RecordRankList(), ElementsAre(3));
  // In the MidGame case the win comes after the week's end, and its one hat still counts for all
  // time: 1000 from the week and 1 from the game.
  EXPECT_EQ(Ranks().GetMasterData(kHatBoard, false)->Score, earned > 0 ? 1001 : 1000);
}

TEST_P(SeasonEndTest, AMonthPaysOnceEvenIfItIsNeverShown) {
  StartWith(20, kEndOfMonth);
  PlaceUser(kBattle, 10);
  const int earned = PassSeasonEnd();
  EXPECT_EQ(Ranks().HasSeasonReward(kBattle), 10);

  Restart();
  Step(1);
  EXPECT_EQ(Ranks().HasSeasonReward(kBattle), std::nullopt);
  EXPECT_EQ(Ranks().BattleSeasonData()->StartDate(), DateTime(2026, 4, 1));
  EXPECT_EQ(Coins(), 10 + earned + 100);
  EXPECT_EQ(Hints(), 3 + 2);
}

TEST_F(RankManagerTest, AMonthStillHeldWhenTheNextEndsIsNotPaidAgain) {
  StartWith(20, kEndOfMonth);
  PlaceUser(kBattle, 1);
  // Thirty-one days from the last evening of March lead to the evening of 1 May, past the end of
  // April too, while the March result still waits to be shown. The 800 coins for first place must
  // come once.
  for (int day = 0; day < 31; ++day) Step(kDay);
  EXPECT_EQ(BattleManager::Instance().NowSeasonData()->Date(), DateTime(2026, 5, 1));
  EXPECT_EQ(Coins(), 10 + 800);
}

TEST_F(RankManagerTest, ASeasonWithoutARewardIsReplacedAtOnce) {
  StartWith(7, kEndOfWeek);
  PlaceUser(kHatBoard, 4);
  const auto ends = CountRaises(EventName::RankSeasonEnd);
  Step(20);
  EXPECT_EQ(*ends, 1);
  EXPECT_EQ(Ranks().CommonNewSeason(), nullptr);
  EXPECT_EQ(Ranks().GetMasterData(kHatBoard, true)->Score, 0);
  EXPECT_EQ(Coins(), 10);
  EXPECT_THAT(TakeEvents(), Contains("rank_end"));
}

TEST_F(RankManagerTest, LockedBoardsStoreNothingAndTheUnlockingWinCounts) {
  StartWith(5);
  PlayAndWin(GameConst::RelaxModeType);
  EXPECT_EQ(Ranks().CanShowRankChange(kHatBoard, true), std::nullopt);
  EXPECT_EQ(Ranks().GetUserData(kBattle, true, 1), nullptr);
  EXPECT_FALSE(Prefs().HasKey("Common_Week_RankData"));

  // This is the seventh completed level, which unlocks the hat board, and its own hat is already
  // counted.
  PlayAndWin(GameConst::RelaxModeType);
  Restart();
  EXPECT_EQ(Ranks().GetMasterData(kHatBoard, true)->Score, 1);
}

TEST_F(RankManagerTest, RivalsMakeUpForTimeAwayWithinTheirDailyLimits) {
  StartWith(20);
  const int hats = SumScores(*Ranks().CommonSeasonData());
  const int levels = SumScores(*Ranks().BattleSeasonData());
  Restart(9 * 60);
  EXPECT_EQ(SumScores(*Ranks().CommonSeasonData()), hats);

  Restart(10 * 3600);
  EXPECT_GT(SumScores(*Ranks().BattleSeasonData()), levels);
  const auto leader = Ranks().GetUserData(kHatBoard, true, 1);
  EXPECT_THAT(leader->DayScore, AllOf(Ge(8), Le(20)));
  for (int i = 0; i < 100; ++i) Ranks().GainDoctoralHat(4, HatFrom::kLevelComplete);
  EXPECT_EQ(leader->DayScore, leader->DayMaxScore);

  // The clock started at noon and has moved on by 10 hours and 9 minutes, so three more hours pass
  // midnight into 11 March and the day's gains start again from 0.
  Step(3 * 3600);
  EXPECT_EQ(leader->DayScore, 0);
  EXPECT_EQ(Stored("LastUpdate_Date_DoctoralHat"), std::to_string(DateTime(2026, 3, 11).Ticks()));
}

TEST_F(RankManagerTest, AskingForTheBattleBoardFirstDoesNotReplaceIt) {
  StartWith(20);
  PlaceUser(kBattle, 2);
  const std::string stored = Stored("Battle_RankData");
  // Relaunch is used without StartManagers, so the rank manager is asked before the test has
  // started the others.
  Relaunch();
  EXPECT_EQ(Ranks().HasSeasonReward(kBattle), std::nullopt);
  EXPECT_EQ(Stored("Battle_RankData"), stored);
  EXPECT_EQ(Ranks().GetMasterData(kBattle, true)->NowRank, 2);
}

TEST_F(RankManagerTest, ADamagedSeasonDoesNotEndTheMonthEarly) {
  StartWith(20);
  PlaceUser(kBattle, 1);
  Prefs().SetString("BattleSeasonData_0", "damaged");
  Restart();
  // Had the damaged data passed for a new month, first place would have been paid.
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Ranks().GetMasterData(kBattle, true)->NowRank, 1);
}

}  // namespace
}  // namespace sumweave
