/*
 * Checks how played levels are recorded, counted and stored, for the main modes, the daily boards
 * and the battles. Single records are compared with their stored text, fields joined by
 * underscores, and lists join such records with commas. The lists hand out shared records: a test
 * keeps the pointer, changes the record through it and looks at the list again. Much of it
 * concerns order, such as which game is current, parked or already finished when a call arrives.
 */
#include <gmock/gmock.h>

#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "puzzle/records/all_battle_record.h"
#include "puzzle/records/all_daily_record.h"
#include "puzzle/records/level_type_record.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace GameConst;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordsTest : public EngineTest {
 protected:
  // The next board has the same level and type, so only the mode can tell their records apart.
  const History relax{RelaxModeType, 15, MediumLevelType};
  const History expert{ExpertModeType, 15, MediumLevelType};
  const History daily{DailyModeType, 321, DailyLevelType};
  const History battle{BattleModeType, 3, BattleLevelType};
  const DateTime day{2026, 3, 10};
};

TEST_F(RecordsTest, ALevelRecordKeepsItsStoredForm) {
  // After type and level come the state, the time used, the start time, the counts of undo, sort
  // and hint, and the mode.
  const std::string text = "10002_15_2_95_40_1_0_2_20001";
  LevelRecord record(relax, 40);
  // Hints count 2 and undo 1; item 3 is none of the counted ones and leaves no trace.
  for (const int item : {ItemId::kHint, ItemId::kUndo, ItemId::kHint, 3}) record.UseItem(item);
  record.UpdateTime(95);
  record.SetState(LevelState::Success);
  EXPECT_EQ(record.ToString(), text);
  EXPECT_EQ(LevelRecord::GetRecord(text)->ToString(), text);

  // A text without a readable mode is still taken and gets mode 20000; a missing or unreadable
  // earlier field refuses the whole record.
  EXPECT_EQ(LevelRecord::GetRecord("10002_15_2_95_40_1_0_2")->ModeType, 20000);
  EXPECT_EQ(LevelRecord::GetRecord("10002_15_2_95_40_1_0_2_x")->ModeType, 20000);
  for (const char* damaged : {"", "10002_15_2_95_40_1_0", "10002_15_2_x_40_1_0_2_20001"}) {
    EXPECT_FALSE(LevelRecord::GetRecord(damaged)) << damaged;
  }
}

TEST_F(RecordsTest, StatisticsFollowTheRecordsThatRead) {
  auto records = LevelTypeRecord::GetRecord(
      MediumLevelType,
      "10002_1_2_90_1_0_0_0_20001,junk,,10002_2_2_61_2_0_0_0_20001,10002_15_0_5_3_0_0_0_20001");
  // The junk and the empty entry are dropped. Two of three games are won: the mean of 90 and 61 is
  // 75.5, cut to 75, and the ratio 66.7 is cut to 66%.
  EXPECT_EQ(std::tuple(records.FastTime(), records.AverageTime(), records.GetWinRatio()),
            std::tuple(61, 75, "66%"));

  EXPECT_FALSE(records.GetModeLastRecord(ExpertModeType));
  const auto running = records.GetModeLastRecord(RelaxModeType);
  ASSERT_TRUE(running);
  records.LevelComplete(running);
  // The win of 5 seconds joins in: (90 + 61 + 5) / 3 = 52.
  EXPECT_EQ(std::tuple(records.FastTime(), records.AverageTime(), records.GetWinRatio()),
            std::tuple(5, 52, "100%"));
  EXPECT_THAT(records.ProgressList(), IsEmpty());

  records.ClearData();
  EXPECT_EQ(std::tuple(records.FastTime(), records.AverageTime(), records.GetWinRatio()),
            std::tuple(0, 0, "0%"));
}

TEST_F(RecordsTest, StartingALevelAgainReusesItsRecord) {
  LevelTypeRecord records(MediumLevelType);
  const auto first = records.GetRecord(relax, 1);
  first->UpdateTime(30);
  first->UseItem(ItemId::kSort);
  const auto other = records.GetRecord(expert, 2);

  EXPECT_EQ(records.GetRecord(relax, 3), first);
  // The restart reset the time and the items of the same object and gave it start time 3.
  EXPECT_EQ(first->ToString(), "10002_15_0_0_3_0_0_0_20001");
  EXPECT_THAT(records.AllList(), ElementsAre(first, other));
  // A daily board doesn't belong in a list of medium levels, so there is no record for it.
  EXPECT_FALSE(records.GetRecord(daily, 4));
}

TEST_F(RecordsTest, GamesInProgressOutliveAStatisticsReset) {
  LevelTypeRecord records(MediumLevelType);
  const auto relaxRecord = records.GetRecord(relax, 1);
  const auto expertRecord = records.GetRecord(expert, 2);
  relaxRecord->UpdateTime(42);
  records.ClearData();
  EXPECT_THAT(records.AllList(), IsEmpty());

  // Only an empty list takes a restarted game back, but both are stored, each once.
  records.GetRecord(expert, 3);
  EXPECT_THAT(records.AllList(), ElementsAre(expertRecord));
  const auto restored = LevelTypeRecord::GetRecord(MediumLevelType, records.ToString());
  ASSERT_EQ(restored.ProgressList().size(), 2u);
  // The relax game was missing from the cleared list but kept its 42 seconds through storing.
  EXPECT_EQ(restored.GetModeLastRecord(RelaxModeType)->UseTime, 42);

  records.GetRecord(relax, 4);
  EXPECT_THAT(records.AllList(), ElementsAre(expertRecord));
  records.LevelComplete(relaxRecord);
  // The finished relax game counts again, one win beside the unfinished expert game.
  EXPECT_EQ(records.GetWinRatio(), "50%");
}

TEST_F(RecordsTest, ADailyGameFailsAtTheThirdErrorAndEachReviveAllowsOneMore) {
  DailyRecord record(day, daily, 9);
  record.Error();
  record.Error();
  EXPECT_EQ(record.State, LevelState::None);
  record.Error();
  EXPECT_EQ(record.State, LevelState::Failure);
  record.Revive();
  // Three errors are allowed and each revive adds one: 3 + 1 - 3 = 1 remains.
  EXPECT_EQ(std::pair(record.State, record.GetErrorRemain()), std::pair(LevelState::None, 1));
  record.Error();
  // The last three fields are the day in ticks, the errors and the revives.
  EXPECT_EQ(record.ToString(), "10005_321_1_0_9_0_0_0_639086976000000000_4_1");

  // A restart clears state, errors and revives but keeps the day.
  record.GameRestart(10);
  EXPECT_EQ(record.ToString(), "10005_321_0_0_10_0_0_0_639086976000000000_0_0");
}

TEST_F(RecordsTest, EachDayHasOneRecordAndOnlyTheCurrentOneCanBeWon) {
  AllDailyRecord records;
  const auto first = records.GetRecord(day, daily, 1);
  const auto lastYear = records.GetRecord(DateTime(2025, 3, 10), daily, 2);
  // Asking for last year's day made that one current, so this win is ignored.
  records.LevelComplete(first);
  EXPECT_THAT(records.WinList(), IsEmpty());
  lastYear->Error();
  records.LevelComplete(lastYear);

  // Asking for a known day returns its record and makes it current again, which lets the next call
  // win it. Winning it twice must count once.
  EXPECT_EQ(records.GetRecord(day, daily, 3), first);
  records.LevelComplete(first);
  records.LevelComplete(first);
  EXPECT_THAT(records.AllList(), ElementsAre(lastYear, first));
  EXPECT_EQ(records.WinRatio(), 1);

  const std::string text = records.ToString();
  // A daily entry has eleven fields. The added ones have ten, twelve, and eleven with a day beyond
  // what DateTime can hold, and all three must be dropped.
  records = AllDailyRecord::GetRecord(
      text +
      ",10005_1_2_9_9_0_0_0_0_0,10005_1_2_9_9_0_0_0_0_0_0_0,10005_1_2_9_9_0_0_0_4611686018427387903_0_0");
  EXPECT_EQ(records.ToString(), text);
  EXPECT_EQ(records.NowDailyRecord(), records.GetRecord(day));
  // The stored text doesn't carry the mode, so the reader has to supply it.
  EXPECT_EQ(records.NowDailyRecord()->ModeType, DailyModeType);
  // Last year's win had an error and isn't perfect. The month count below leaves it out as well,
  // for its March is of another year.
  EXPECT_EQ(records.PerfectWinNum(), 1);
  EXPECT_EQ(records.GetMonthKeepNum(DateTime(2026, 3, 31)), 1);
}

TEST_F(RecordsTest, AParkedBattleCountsAsLostUntilItIsResumed) {
  AllBattleRecord records(202603);
  const auto record = LevelRecord::CreateRecord(battle, 1);
  records.GamePause(record);
  // Parking the same game twice must not make two losses of it.
  records.GamePause(record);
  EXPECT_THAT(AllBattleRecord::GetRecord(202603, records.ToString()).GetWinLostNum(),
              testing::FieldsAre(0, 1));
  EXPECT_EQ(records.GameResume(), record);
  EXPECT_THAT(records.AllList(), IsEmpty());

  record->SetState(LevelState::Success);
  records.GameOver(record);
  // Pausing a game that is already over does nothing: it can't be resumed, and the win stays a
  // win.
  records.GamePause(record);
  EXPECT_FALSE(records.GameResume());
  EXPECT_THAT(records.GetWinLostNum(), testing::FieldsAre(1, 0));
}

TEST_F(RecordsTest, AnUnknownStateIsUnreadableAndANegativeTimeIsNone) {
  EXPECT_EQ(LevelRecord::GetRecord("10002_15_3_95_40_1_0_2_20001"), nullptr);
  EXPECT_EQ(LevelRecord::GetRecord("10002_15_0_-95_40_1_0_2_20001")->UseTime, 0);
}

TEST_F(RecordsTest, ExtremeStoredNumbersDoNotOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Sets the time, the undo count and the revives to the largest int and the errors to its
  // negative.
  const std::string slowWin = fmt::format("10005_1_2_{0}_1_{0}_0_0_0_-{0}_{0}", kMax);
  const auto records = AllDailyRecord::GetRecord(slowWin + ',' + slowWin);
  // Adding two such times in an int would overflow before the division.
  EXPECT_EQ(records.AverageTime(), kMax);
  const auto record = records.NowDailyRecord();
  record->UseItem(ItemId::kUndo);
  record->Revive();
  // The counters stay at the maximum instead of wrapping, and the errors remaining, 3 plus twice
  // kMax by the usual sum, are capped there as well.
  EXPECT_EQ(std::tuple(record->UseUndoNum, record->ReviveNum, record->GetErrorRemain()),
            std::tuple(kMax, kMax, kMax));
}

}  // namespace
}  // namespace sumweave
