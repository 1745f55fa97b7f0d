/*
 * Checks the daily set of three tasks: when it is drawn, which games advance it, how finished
 * tasks are shown and when the set pays. A stored task reads as row, progress and done mark, and
 * the set ends with a mark for its payment. Several tests start ten seconds before midnight,
 * because a game that crosses it counts for the old set or the new one depending on how many tasks
 * are still open.
 */
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;
using namespace GameConst;

DailyTaskManager& Tasks() { return DailyTaskManager::Instance(); }

class DailyTaskTest : public RulesTest {
 protected:
  // Starts ten seconds before the end of a day whose set has these tasks.
  void StartWithTasks(std::string_view tasks) {
    // Written before the start, so that the managers load this set instead of drawing one.
    Prefs().SetString("DayTaskDatas", fmt::format("{};{};0", DateTime(2026, 3, 10).Ticks(), tasks));
    StartWith(20, DateTime(2026, 3, 10, 23, 59, 50));
    // Drops the events raised so far, so a later TakeEvents tells of the test's own steps.
    TakeEvents();
  }
};

TEST_F(DailyTaskTest, TheGameThatUnlocksThemCountsTowardsTheFirstSet) {
  StartWith(4);
  EXPECT_EQ(Tasks().GetNowData(), nullptr);
  const HeldGame game = PlayAndWin(RelaxModeType);
  // The fifth completed game opens the tasks and already advances them: row 16 by the lines of the
  // board, rows 0 and 15 by one.
  EXPECT_EQ(Stored("DayTaskDatas"), fmt::format("{};0_1_0,16_{}_0,15_1_0;0", DateTime(2026, 3, 10).Ticks(),
                                                game.history->LineDic().size()));
}

TEST_F(DailyTaskTest, LaterSetsDrawThreeTypesFromTheRowsInUse) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    std::set<DailyTaskType> types;
    for (const int index : DailyTaskConfig::GetRandomList(false)) {
      drawn.insert(index);
      types.insert(DailyTaskConfig::GetConfig(index)->Type);
    }
    // Three different types mean that no type is drawn twice in a set.
    ASSERT_THAT(types, SizeIs(3));
  }
  EXPECT_THAT(drawn, ElementsAre(0, 11, 12, 13, 14, 15, 16, 17, 18));
}

TEST_F(DailyTaskTest, EachTaskCountsOnlyItsOwnKindOfGame) {
  const struct {
    int index, modeType, levelType;
    bool isWin, hasMistake;
    int gain;
  } cases[] = {
      {0, DailyModeType, 10005, true, false, 1},   {0, RelaxModeType, 10001, true, true, 0},
      {13, ExpertModeType, 10003, true, true, 1},  {13, RelaxModeType, 10002, true, false, 0},
      {13, DailyModeType, 10003, true, false, 0},  {15, BattleModeType, 10006, false, false, 0},
      {17, BattleModeType, 10006, false, true, 1}, {17, RelaxModeType, 10001, true, false, 0},
      {18, BattleModeType, 10006, false, true, 0}, {18, BattleModeType, 10006, true, true, 1},
  };
  // Row 13 goes by the mode and not the level type: 10003 counts in expert mode but not in daily
  // mode. Row 17 counts a lost battle, rows 15 and 18 do not. Rows 16 and 6 merely fill the set;
  // the case reads the first task.
  for (const auto& each : cases) {
    History history(each.modeType, 1, each.levelType);
    if (each.hasMistake) history.MakeMistake();
    DayTaskData day(DateTime(), {each.index, 16, 6});
    day.GameOver(history, each.isWin);
    EXPECT_EQ(day.DataDic[0].Progress, each.gain) << "case " << &each - cases;
  }
}

TEST_F(DailyTaskTest, DoneTasksWaitToBeSeenAndTheSetPaysOnce) {
  StartWithTasks("15_11_0,16_129_0,0_5_0");
  PlayAndWin(RelaxModeType);
  Restart();
  // Row 15 is at 12 of 13 and still open, so it is not in the list.
  EXPECT_EQ(Stored("DailyTaskUncheckedList"), "16,0");
  EXPECT_TRUE(Tasks().HasRedPoint());

  const HeldGame game = Enter(RelaxModeType);
  Win(game);
  EXPECT_TRUE(Tasks().GetNowData()->IsNewDone());
  EXPECT_FALSE(Tasks().HasRedPoint());
  Leave(game, true);
  EXPECT_FALSE(Tasks().GetNowData()->IsNewDone());

  Restart();
  PlayAndWin(RelaxModeType);
  // Progress stops at the goal: the third game leaves 13, 130 and 6 as they are.
  EXPECT_THAT(Stored("DayTaskDatas"), EndsWith(";15_13_1,16_130_1,0_6_1;1"));
  // One payment of 3 on top of the starting 3; a second would make 9.
  EXPECT_EQ(Hints(), 6);
}

TEST_F(DailyTaskTest, AGameAcrossMidnightMayStillFinishYesterdaysLastTask) {
  StartWithTasks("15_12_0,16_130_1,0_6_1");
  const HeldGame game = Enter(RelaxModeType);
  Step(20);
  Win(game);
  EXPECT_EQ(Hints(), 6);
  // The win came after midnight but finished the last open task, so the old set pays and stays
  // current until the game is left.
  EXPECT_EQ(Tasks().GetNowData()->NowDate, DateTime(2026, 3, 10));

  Leave(game, true);
  Step(1);
  EXPECT_THAT(Stored("DayTaskDatas"), HasSubstr(fmt::format(";1|{};", DateTime(2026, 3, 11).Ticks())));
  EXPECT_THAT(TakeEvents(), AllOf(Contains("daytask_complete"), Not(Contains("daytask_overdue"))));
}

TEST_F(DailyTaskTest, WithTwoTasksOpenAGameAcrossMidnightCountsForToday) {
  // The win would finish both open tasks, 12 + 1 and 129 plus the lines, but with two open the set
  // gives way to today's and nothing is paid.
  StartWithTasks("15_12_0,16_129_0,0_6_1");
  const HeldGame game = Enter(RelaxModeType);
  Step(20);
  Win(game);
  EXPECT_EQ(Hints(), 3);
  EXPECT_EQ(Tasks().GetNowData()->NowDate, DateTime(2026, 3, 11));
  EXPECT_THAT(TakeEvents(), Contains("daytask_overdue"));
}

TEST_F(DailyTaskTest, MidnightDrawsOneNewSetWithTheAppOpenOrClosed) {
  for (const bool isOpen : {true, false}) {
    SCOPED_TRACE(isOpen);
    StartWithTasks("15_12_0,16_130_1,0_6_1");
    isOpen ? Step(20) : Restart(20);
    // More time on the same day must not draw another set or report the old one again.
    Step(5);
    EXPECT_THAT(SplitUtil::Split(Stored("DayTaskDatas"), SplitChar::Level4),
                ElementsAre(_, StartsWith(std::to_string(DateTime(2026, 3, 11).Ticks()))));
    EXPECT_THAT(TakeEvents(), Contains("daytask_overdue").Times(1));
    EXPECT_EQ(Hints(), 3);
  }
}

TEST_F(DailyTaskTest, UnreadableSetsAreDroppedOneByOne) {
  // Rows 1, 5 and 9 are no longer drawn, yet a stored set that uses them still reads.
  const std::string kept = fmt::format("{};1_2_0,5_0_0,9_6_1;0", DateTime(2026, 3, 9).Ticks());
  Prefs().SetString("DayTaskDatas",
                    "5;0_0_0,15_0_0;0|" + kept + "|5;0_0_0,15_0_0,19_0_0;0|-1;0_0_0,15_0_0,16_0_0;0");
  // Dropped are the sets with two tasks, with the unknown row 19 and with a negative date. The
  // good one between them stays, followed by the set drawn for today.
  StartWith(5);
  EXPECT_THAT(SplitUtil::Split(Stored("DayTaskDatas"), SplitChar::Level4),
              ElementsAre(kept, Tasks().GetNowData()->ToString()));
}

}  // namespace
}  // namespace sumweave
