/*
 * Plays battles on a clock and a save that the tests control, then checks the season's level,
 * streak, records and stored text. Month changes are provoked by starting seconds before the end
 * of March and stepping past midnight, with a battle running, finished or left in the background.
 * Restart makes the managers work from the save again, so whatever is asserted after it must have
 * been stored.
 */
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;
using GameConst::BattleModeType;

using BattleManagerTest = RulesTest;

// Ten seconds before the month ends, so Step(20) lands at 00:00:10 on 1 April.
const DateTime kEndOfMarch(2026, 3, 31, 23, 59, 50);

BattleManager& Battles() { return BattleManager::Instance(); }
// Asks for the current season on each call, so the same expression can mean April's data once the
// month has turned.
BattleSeasonData& Season() { return *Battles().NowSeasonData(); }

TEST_F(BattleManagerTest, AStreakMultipliesThePointsAndGrowsTheBoards) {
  StartWith(20);
  EXPECT_THAT(Stored("BattleSeasonData_0"),
              MatchesRegex(fmt::format("0;{};1;0;0;0;1[012];", DateTime(2026, 3, 1).Ticks())));

  // 1, 2, 4, 6, 10 and 10 points.
  const std::array<std::pair<int, int>, 6> standings{{{1, 1}, {2, 0}, {2, 4}, {4, 0}, {6, 0}, {7, 2}}};
  // Surplus points carry over: 1 + 2 fill the 3 points of level 1, 4 + 6 pass levels 2 and 3, the
  // first 10 passes levels 4 and 5, and the last 10 passes level 6 with 2 left.
  for (const auto& standing : standings) {
    const HeldGame game = PlayAndWin(BattleModeType);
    EXPECT_EQ(std::pair(Season().Level(), Season().Score()), standing);
    EXPECT_THAT(Season().NextFormulaCount() - std::ssize(game.history->LineDic()), AnyOf(1, 2));
  }
  Restart();
  EXPECT_EQ(Season().WinStreakLevel(), 6);
  // The rank score equals the level reached, 7, and not the 33 points won.
  EXPECT_EQ(RankManager::Instance().GetMasterData(RankType::Battle, true)->Score, 7);
  EXPECT_EQ(PlayerModule::TotalCompleteNum(), 26);
}

TEST_F(BattleManagerTest, ABrokenStreakCanBeKeptOnlyInTheSameLaunch) {
  StartWith(20);
  PlayAndWin(BattleModeType);
  PlayAndLoseBattle();
  EXPECT_EQ(Season().WinStreakLevel(), 0);
  // Restores the streak of 1 that the loss reset, so the next two wins make it 3.
  Battles().KeepWinStreak(Season());
  PlayAndWin(BattleModeType);
  PlayAndWin(BattleModeType);
  EXPECT_EQ(Season().WinStreakLevel(), 3);
  EXPECT_THAT(Battles().GetNextLevelData().usedList, ElementsAre(4, 3));

  PlayAndLoseBattle();
  Restart();
  // The chance to keep the streak does not survive a restart: the call changes nothing, and the
  // maximum of 3 stays.
  Battles().KeepWinStreak(Season());
  EXPECT_EQ(Season().WinStreakLevel(), 0);
  EXPECT_EQ(Season().MaxWinStreakLevel(), 3);
}

TEST_F(BattleManagerTest, ABattleAcrossTheMonthsEndGoesToTheOldSeasonAndItsStreakToTheNew) {
  StartWith(20, kEndOfMarch);
  const auto seasonChanges = CountRaises(EventName::UpdateSeasonData);
  const HeldGame game = Enter(BattleModeType);
  Step(20);
  // Midnight has passed, but a running battle holds its season in place until it ends.
  EXPECT_EQ(Season().ID(), 0);

  Win(game);
  EXPECT_EQ(*seasonChanges, 1);
  EXPECT_EQ(Prefs().GetInt("NowSeasonID"), 1);
  EXPECT_THAT(Stored("BattleSeasonData_1"),
              StartsWith(fmt::format("1;{};1;0;1;1;", DateTime(2026, 4, 1).Ticks())));
  // The fourth number is the battle's 20 seconds, booked in March although the win came in April.
  EXPECT_THAT(Stored("BattleSeasonData_0"), EndsWith(";10006_1_2_20_1_0_0_0_20004"));
}

TEST_F(BattleManagerTest, AStreakLostAtTheMonthsEndComesBackInTheNewSeason) {
  StartWith(20, kEndOfMarch);
  PlayAndWin(BattleModeType);
  // Held from before the month turns, since Season() may give April's data afterwards.
  const auto march = Battles().NowSeasonData();
  PlayAndLoseBattle();
  Step(20);
  Battles().KeepWinStreak(*march);
  EXPECT_EQ(BattleManager::GetData(1)->WinStreakLevel(), 1);
}

// A battle of a month that is over stays in it as played and unfinished; the streak goes on into the next.
TEST_F(BattleManagerTest, ABattleAbandonedInTheBackgroundIsLostUnlessItsMonthIsOver) {
  StartWith(20, kEndOfMarch);
  PlayAndWin(BattleModeType);
  Battles().GamePause(Enter(BattleModeType).record);
  Restart();
  EXPECT_EQ(Season().AllRecord().AllList().back()->State, LevelState::Failure);
  EXPECT_EQ(Season().LastWinStreakLevel(), 1);

  PlayAndWin(BattleModeType);
  Battles().GamePause(Enter(BattleModeType).record);
  Restart(60);
  ASSERT_EQ(Battles().GetSeasonList().size(), 2u);
  EXPECT_EQ(Battles().GetSeasonList()[1]->AllRecord().AllList().back()->State, LevelState::None);
  EXPECT_EQ(Season().WinStreakLevel(), 1);
  // Two wins, the loss and the unfinished battle of March make 4.
  EXPECT_EQ(Battles().GetAnalyticData().gameCount, 4);
}

TEST_F(BattleManagerTest, BookingAnAbandonedBattleLeavesAnotherRunningGameAlone) {
  StartWith(20);
  Battles().GamePause(Enter(BattleModeType).record);
  Relaunch();
  LevelManager::Instance().InitLevelData();
  const HeldGame game = Enter(GameConst::RelaxModeType);
  EXPECT_EQ(Season().AllRecord().AllList().back()->State, LevelState::Failure);
  // Booking the failure must not stop the relax game's clock, which counts whole seconds: 2.5
  // gives 2.
  Wait(2.5);
  EXPECT_EQ(game.record->UseTime, 2);
}

TEST_F(BattleManagerTest, SeasonsFromBeforeTheUnlockAreNotKept) {
  StartWith(19, DateTime(2026, 5, 2));
  EXPECT_THAT(Battles().GetSeasonList(), SizeIs(1));
  EXPECT_EQ(BattleManager::GetData(0)->Date(), DateTime(2026, 5, 1));
  EXPECT_FALSE(Prefs().HasKey("Battle_RankData"));
}

TEST_F(BattleManagerTest, StatisticsSpanTheSeasonsThatStillRead) {
  const auto season = [](int id, int month, std::string_view rest) {
    Prefs().SetString(BattleManager::GetSaveKey(id),
                      fmt::format("{};{};{}", id, DateTime(2026, month, 1).Ticks(), rest));
  };
  season(0, 1, "9;0;0;4;10;10006_1_2_90_1_0_0_0_20004,10006_2_1_5_2_0_0_0_20004");
  season(1, 2, "80;0;0;x;10;");
  season(2, 2, "3;0;1;1;10;10006_3_2_61_3_0_0_0_20004");
  season(3, 3, "damaged");
  // Whatever ID is stored, season 3 is current. Season 1 has an unreadable field, so its level 80
  // does not count. Seasons 0 and 2 give three games with two wins, 66%, a best time of 61 and an
  // average of (90 + 61) / 2, cut to 75.
  for (const int storedID : {3, -7, INT_MAX}) {
    Prefs().SetInt("NowSeasonID", storedID);
    StartWith(20);
    EXPECT_THAT(Battles().GetAnalyticData(), FieldsAre(9, 4, 3, 2, "66%", 61, 75));
    EXPECT_THAT(Battles().GetSeasonList(), SizeIs(3));
    EXPECT_THAT(Stored("BattleSeasonData_3"),
                StartsWith(fmt::format("3;{};1;0;", DateTime(2026, 3, 1).Ticks())));
    EXPECT_EQ(Prefs().GetInt("NowSeasonID"), 3);
  }
}

}  // namespace
}  // namespace sumweave
