/*
 * Plays games through the level manager and checks what is saved, resumed, settled and dropped
 * across restarts. A typical test enters a mode, changes the board or the clock, restarts, enters
 * again and compares the board, the record and the stored strings. Board and record are stored
 * under separate keys and have to match when a game resumes. The main modes, the daily mode and
 * battles differ in what leaving, losing and restarting do, so most tests stay with one of them.
 */
#include "game/levels/level_manager.h"

#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;
using namespace GameConst;

using LevelManagerTest = RulesTest;

LevelManager& Levels() { return LevelManager::Instance(); }

// Makes the smallest real move, the first free number into the first waiting cell, and saves at
// once so that a restart finds it.
void PutOneTile(History& history) {
  history.NumTakeUp(history.GetCell(history.WaitNumList().front()), history.NumList().front());
  history.SortNum();
  Levels().SaveHistory();
}

class SavedGameTest : public RulesTest, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Modes, SavedGameTest, Values(RelaxModeType, ExpertModeType, DailyModeType));

TEST_P(SavedGameTest, GoesOnAfterARelaunchAndIsSettledOnce) {
  const HeldGame before = Enter(GetParam());
  PutOneTile(*before.history);
  Wait(5.5);
  Levels().GamePause(true);
  Wait(3);
  Restart();

  const HeldGame game = Enter(GetParam());
  EXPECT_EQ(game.history->ToString(), before.history->ToString());
  EXPECT_EQ(game.record->PlayTimes, 1);
  Wait(2.5);
  // The 5.5 seconds before the restart and the 2.5 after it make 7 whole seconds; the 3 paused
  // ones do not count.
  EXPECT_EQ(game.record->UseTime, 7);

  Win(game);
  // Reports the win a second time, then uses an item and lets time pass. The coins, the win count
  // and the play time below must show a single settlement.
  Levels().GameComplete(*game.history, GameResult::kWon);
  Levels().UseItem(ItemId::kHint);
  Wait(2);
  Restart();
  EXPECT_EQ(game.record->UseTime, 7);
  EXPECT_EQ(Coins(), 10 + std::ssize(game.history->LineDic()));
  EXPECT_EQ(PlayerModule::TotalCompleteNum(), 1);
  EXPECT_FALSE(Prefs().HasKey(LevelManager::GetHistoryKey(GetParam())));
  EXPECT_EQ(Levels().GetWinRatio(game.history->LevelType()), 1);
}

TEST_F(LevelManagerTest, AMainWinIsBookedInOrder) {
  // Each entry pairs a mode with its current level. The win moves the first from 37 to 38 and
  // leaves the other at 5.
  Prefs().SetString("CurrentLevel1", "20001_37,20002_5");
  StartWith(9);
  const HeldGame game = Enter(RelaxModeType);
  const int levelType = game.history->LevelType();
  PlayerModule::SetMainCompleteNum(4);
  // Discards the events sent while entering, so the list below starts with the winning moves.
  TakeEvents();
  Win(game);

  EXPECT_THAT(TakeEvents(), ElementsAre("tap_or_drag", "coin_get", "game_end", "game_relax_first_end"));
  EXPECT_EQ(Stored("CurrentLevel1"), "20001_38,20002_5");
  EXPECT_EQ(Stored(fmt::format("LevelRecord_{}", levelType)),
            fmt::format("{}_37_2_0_1_0_0_0_20001", levelType));
  // The score follows from the level type: a type of 10003, for instance, would earn 3.
  EXPECT_EQ(RankManager::Instance().GetMasterData(RankType::DoctoralHat, true)->Score, levelType - 10000);
  EXPECT_THAT(Stored("DayTaskDatas"),
              HasSubstr(fmt::format(";0_1_0,16_{}_0,15_1_0;0", game.history->LineDic().size())));

  PlayerModule::Instance().EnterLevel(RelaxModeType, EnterCode::kNextLevel);
  EXPECT_EQ(SetUpGame().history->Level(), 38);
}

TEST_F(LevelManagerTest, ADailyWinSolvesTheChosenDayAndEarnsNoHats) {
  StartWith(9);
  const auto month = DailyChallengeManager::Instance().GetTodayData().monthData;
  // Remembers the level of this day, which must come back at the end even though its saved board
  // will be gone by then.
  const int firstLevel = EnterDay(month->DayList[2]).history->Level();
  PlayerModule::Instance().EnterHome(HomeBarType::Daily);
  EXPECT_TRUE(Levels().HasDailyHistory(*month->DayList[2]));

  Win(EnterDay(month->DayList[1]));
  // The daily mode keeps one saved board, so playing another day replaces this one.
  EXPECT_FALSE(Levels().HasDailyHistory(*month->DayList[2]));
  EXPECT_THAT(Stored("DailyMonthData_2026_3"), StartsWith("1,2,1,"));
  EXPECT_EQ(RankManager::Instance().GetMasterData(RankType::DoctoralHat, true)->Score, 0);
  EXPECT_EQ(Stored("CurrentLevel1"), "20001_1,20002_1");
  EXPECT_EQ(EnterDay(month->DayList[2]).history->Level(), firstLevel);
}

TEST_F(LevelManagerTest, ARestartKeepsTheRecordAndCountsAsAnotherGame) {
  const HeldGame game = Enter(RelaxModeType);
  const std::string untouched = game.history->ToString();
  PutOneTile(*game.history);
  Levels().UseItem(ItemId::kUndo);
  Wait(2);

  PlayerModule::Instance().RestartLevel(EnterCode::kRestart);
  // Compares pointers: the restarted game goes on with the same record object, not with a copy.
  EXPECT_EQ(SetUpGame().record, game.record);
  EXPECT_EQ(game.record->ToString(), "10001_1_0_0_2_0_0_0_20001");
  // The stored board equals the untouched one, so the placed tile is gone from the save as well as
  // from the screen.
  EXPECT_EQ(Stored("LevelHistory_20001"), untouched);

  // A restored board that used a hint cannot be emptied, so it is built again.
  game.history->Hint();
  Levels().UseItem(ItemId::kHint);
  Restart();
  Enter(RelaxModeType);
  PlayerModule::Instance().RestartLevel(EnterCode::kRestart);
  EXPECT_EQ(SetUpGame().history->ToString(), untouched);
  // The fifth field has gone from 2 to 3 with this second restart, although the board was built
  // anew.
  EXPECT_EQ(Stored("LevelRecord_10001"), "10001_1_0_0_3_0_0_0_20001");
}

TEST_F(LevelManagerTest, DailyLivesOutlastARelaunchAndARevivalGivesOneBack) {
  Enter(DailyModeType);
  Levels().TriggerInVaild();
  Levels().TriggerInVaild();
  Restart();
  const HeldGame game = Enter(DailyModeType);
  EXPECT_EQ(game.history->GetMistakeNum(), 2);

  Levels().TriggerInVaild();
  Levels().GameFailure(*game.history, GameResult::kOutOfMistakes);
  Wait(3);
  // Two mistakes from before the restart and one after it use up all three lives.
  EXPECT_EQ(Levels().GetErrorRemain(), 0);
  Levels().DailyRevive(true);
  Wait(1.5);
  EXPECT_EQ(Levels().GetErrorRemain(), 1);
  // The 3 seconds between failure and revival are not counted; of the 1.5 after it, one whole
  // second is.
  EXPECT_EQ(game.record->UseTime, 1);

  // Spends the life that was given back. With none left the saved board does not survive the
  // restart, and entering again gives the same level with three fresh lives.
  Levels().TriggerInVaild();
  Restart();
  EXPECT_FALSE(Prefs().HasKey("LevelHistory_20003"));
  EXPECT_EQ(Enter(DailyModeType).history->Level(), game.history->Level());
  EXPECT_EQ(Levels().GetErrorRemain(), 3);
}

TEST_F(LevelManagerTest, LeavingKeepsAMainGameButLosesABattle) {
  StartWith(20);
  Leave(Enter(ExpertModeType), false);
  const HeldGame battle = Enter(BattleModeType);
  Leave(battle, false);
  // Arrives after the battle has already been left, as a late result from the opponent might.
  Levels().GameFailure(*battle.history, GameResult::kOpponentFirst);
  Restart();

  EXPECT_TRUE(Levels().HasClassicHistory(ExpertModeType));
  EXPECT_FALSE(Levels().HasClassicHistory(RelaxModeType));
  EXPECT_THAT(Stored("BattleSeasonData_0"), EndsWith(";10006_1_1_0_2_0_0_0_20004"));
  EXPECT_FALSE(Prefs().HasKey("LevelHistory_20004"));
}

TEST_F(LevelManagerTest, ASavedBoardOfAnotherModeOrWithoutItsRecordIsDropped) {
  Enter(RelaxModeType);
  Enter(ExpertModeType);
  // Puts the relaxed board under the expert key. The mode inside the board disagrees with the key,
  // so the restart drops this copy and keeps the original.
  Prefs().SetString("LevelHistory_20002", Stored("LevelHistory_20001"));
  Restart();
  EXPECT_TRUE(Levels().HasClassicHistory(RelaxModeType));
  EXPECT_FALSE(Levels().HasClassicHistory(ExpertModeType));

  // A board cannot resume without its record, so the restart removes the board too.
  Prefs().DeleteKey("LevelRecord_10001");
  Restart();
  EXPECT_FALSE(Prefs().HasKey("LevelHistory_20001"));
}

TEST_F(LevelManagerTest, ASavedGameFindsItsOwnRecordAfterAJumpAndAfterAStatisticsReset) {
  Enter(RelaxModeType);
  Levels().JumpLevel(RelaxModeType, 2);
  const HeldGame game = SetUpGame();
  PutOneTile(*game.history);
  // The reset clears the statistics while a game of that type is in progress. The saved board must
  // still find the record for level 2 afterwards.
  Levels().ResetAnalyticData(EasyLevelType);
  Restart();

  const HeldGame resumed = Enter(RelaxModeType);
  EXPECT_EQ(resumed.history->ToString(), game.history->ToString());
  EXPECT_EQ(resumed.record->Level, 2);
}

TEST_F(LevelManagerTest, ADailyGameAcrossTheMonthsEndSolvesTheDayItBeganOn) {
  // Ten seconds before midnight, so the step of 20 seconds lands in April. The win is still
  // written to the last day of March, and April 1 stays merely unlocked.
  StartWith(5, DateTime(2026, 3, 31, 23, 59, 50));
  const HeldGame game = Enter(DailyModeType);
  Step(20);
  Win(game);
  EXPECT_THAT(Stored("DailyMonthData_2026_3"), EndsWith("1,2;0"));
  EXPECT_EQ(DailyChallengeManager::Instance().GetTodayData().dayData->State, DailyDayState::Unlocked);
}

TEST_F(LevelManagerTest, AJumpNeedsALevelThatTheFileHas) {
  Enter(RelaxModeType);
  // Refused because the file has no such level; the daily mode is refused as well, even for level
  // 1.
  EXPECT_FALSE(Levels().JumpLevel(RelaxModeType, 1'000'000));
  EXPECT_FALSE(Levels().JumpLevel(DailyModeType, 1));
  EXPECT_TRUE(Levels().JumpLevel(RelaxModeType, 50));
  EXPECT_EQ(Levels().GetNowHistory().history->Level(), 50);
}

}  // namespace
}  // namespace sumweave
