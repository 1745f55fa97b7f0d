/*
 * Tests how wins move the stored difficulty and how that difficulty changes a board. Wins are
 * judged against a reference time and gathered in a window; at a check level the window decides
 * whether the difficulty moves. GetLevel then limits the stored value, and a board built with
 * adjustment fills in or opens that many blanks. The settings and managers are single instances,
 * so the helpers set up both the stored values and the settings before the step under test.
 */
#include "common/player_prefs_util.h"
#include "puzzle/board_fixture.h"
#include "puzzle/difficulty/dda_check_config.h"
#include "puzzle/difficulty/dda_limit_config.h"
#include "puzzle/difficulty/dda_manager.h"
#include "puzzle/records/level_record.h"

namespace sumweave {
namespace {

using namespace GameConst;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRelax = RelaxModeType;
constexpr int kEasy = EasyLevelType;

class DifficultyTest : public BoardFixture {
 protected:
  static DDACheckConfig& Check() { return DDACheckConfig::Instance(); }
  static DDALimitConfig& Limits() { return DDALimitConfig::Instance(); }
  static DDAManager& Manager() { return DDAManager::Instance(); }
  static std::vector<int> Window() { return DDAManager::GetDDACacheList(kRelax, kEasy); }

  // Levels above 20 are adjusted in both modes; level 20 itself is not.
  static void SwitchOn() { Check().UpdateConfig("1;20001,20;20002,20", "", ""); }

  // An easy relax level of one tile.
  static void Win(int level, int seconds) {
    const auto won = History::GetConfig(level, "20001;0;10001;1_1_1_1+1=2?", false);
    LevelRecord record(*won, 1);
    record.UpdateTime(seconds);
    Manager().UpdateLevel(*won, record);
  }

  // A win at a check level, after the judgements `window` against a reference of 100 seconds.
  void WinAtCheck(const std::vector<int>& window, int seconds) {
    DDAManager::SetDDACacheList(kRelax, kEasy, window);
    DDAManager::SetDDADefaultTime(kRelax, kEasy, 100);
    Relaunch();
    SwitchOn();
    Win(26, seconds);
  }

  // A level type without limits gets the stored difficulty as it is.
  void BuildAdjusted(std::string_view lines, int difficulty) {
    SwitchOn();
    DDAManager::SetDDALevel(kRelax, difficulty);
    // The final `true` asks for the adjusted board, where Build passes false. Level 30 lies above
    // the 20 set by SwitchOn.
    board = History::GetConfig(30, "20001;0;10000;" + std::string(lines), true);
  }
};

TEST_F(DifficultyTest, WhileOffItChangesNoLevelButKeepsASlidingWindow) {
  DDAManager::SetDDALevel(kRelax, 3);
  EXPECT_EQ(Manager().GetLevel(kRelax, kEasy, 40), 0);
  EXPECT_EQ(Manager().GetAnalyticLevel(kRelax), -100);

  // The first win sets the reference of 100 seconds. After that 69 counts as 1, while 70 and 129
  // count as 0.
  for (const int seconds : {100, 69, 70, 129}) Win(26, seconds);
  EXPECT_THAT(Window(), ElementsAre(0, 1, 0, 0));
  // 130 seconds count as -1, and the window holds four judgements, so the oldest one drops out.
  Win(26, 130);
  EXPECT_THAT(Window(), ElementsAre(1, 0, 0, -1));
  EXPECT_EQ(DDAManager::GetDDADefaultTime(kRelax, kEasy), 100);
  EXPECT_EQ(DDAManager::GetDDALevel(kRelax), 3);
}

TEST_F(DifficultyTest, TheStoredDifficultyIsLimitedByLevelTypeAndNumber) {
  SwitchOn();
  // The columns are mode, level type, level, stored difficulty and expected result. The
  // neighbouring levels show where a limit changes: a stored -5 gives -3 at level 50 but -2 at 51.
  const std::array<int, 5> cases[] = {
      {kRelax, kEasy, 20, 3, 0},
      {kRelax, kEasy, 21, 3, 1},
      {kRelax, HardLevelType, 50, -5, -3},
      {kRelax, HardLevelType, 51, -5, -2},
      {ExpertModeType, HardLevelType, 54, 5, 2},
      {ExpertModeType, HardLevelType, 55, 5, 4},
      {DailyModeType, DailyLevelType, 55, 5, 0},
  };
  for (const auto& [mode, type, level, stored, expected] : cases) {
    DDAManager::SetDDALevel(mode, stored);
    EXPECT_EQ(Manager().GetLevel(mode, type, level), expected) << mode << ' ' << type << ' ' << level;
  }
  EXPECT_THAT(logLines, testing::Contains("DDALog: Type_20002_11003_55, DDALevel_5, VaildLevel_4."));
}

TEST_F(DifficultyTest, ACheckMovesTheDifficultyAndRebasesOnTheLatestWin) {
  // 50 seconds against 100 count as 1, which raises the difficulty. The newest judgements 0, -1
  // and 1 then become -1, -1 and 0, because they are now measured against 50 seconds.
  WinAtCheck({1, 1, 0, -1}, 50);
  EXPECT_EQ(Manager().GetAnalyticLevel(kRelax), 1);
  EXPECT_THAT(Window(), ElementsAre(-1, -1, 0));
  EXPECT_EQ(PlayerPrefsUtil::GetFloat("DDADefaultTime_20001_10001"), 50);
}

TEST_F(DifficultyTest, ItNeverFallsTwiceInARowAndRisesAfterStandingStill) {
  // The second slow win can't lower it again, so it stays at -1 until the third. At 100 seconds it
  // first stands still at -2, then rises, then stands still again.
  const std::pair<int, int> steps[] = {{200, -1}, {200, -1}, {200, -2}, {100, -2}, {100, -1}, {100, -1}};
  for (const auto& [seconds, difficulty] : steps) {
    WinAtCheck({0, 0, 0, 0}, seconds);
    ASSERT_EQ(PlayerPrefsUtil::GetInt("DDALevel3_20001"), difficulty);
  }
}

TEST_F(DifficultyTest, AMasterWinRaisesItUpToTheLimitWhateverCameBefore) {
  DDAManager::SetDDALevel(kRelax, 4);
  // The first round goes from 4 to the limit of 5, and the second has nothing left to change.
  for (int round = 0; round < 2; ++round) {
    WinAtCheck({-1, -1, -1, -1}, 2);
    EXPECT_EQ(DDAManager::GetDDALevel(kRelax), 5);
  }
  EXPECT_FALSE(DDAManager::GetLastChangeValue(kRelax));
}

TEST_F(DifficultyTest, EachRemoteTextAppliesAsAWholeOrNotAtAll) {
  Check().UpdateConfig("1;20002,6", "4,3,2,-1,1", "0.5,1.5");
  Limits().UpdateConfig("20002,-1_1_0,-2_2_0,-7_7_3,-4_4_1");
  // Each text goes to all four settings. The last one has a good entry for 20001 beside a refused
  // one, and the checks below expect that not even the good half is taken.
  for (const char* damaged :
       {"", "0", "0;20001", "0;20001,2;x,2", "1,2,3,4", "1,2,3,4,x", "0.1,nan", "20001,1_1_1,1_1_1,1_1_1,1_1",
        "20001,1_1_1,1_1_1,1_1_1,1_1_1;20003,1_1_1,1_1_1,1_1_1,1_1_1"}) {
    Check().UpdateConfig(damaged, damaged, damaged);
    Limits().UpdateConfig(damaged);
  }

  EXPECT_FALSE(Check().IsUnlocked(kRelax, 99));
  // Checks start at the unlocking level 6 and come every 4 levels, the first number of the second
  // text.
  for (int level = 1; level < 12; ++level)
    EXPECT_EQ(Check().IsDDALevel(ExpertModeType, level), level == 6 || level == 10);
  EXPECT_EQ(std::tuple(Check().CheckCount, Check().RemainCount, Check().MinLevel, Check().MaxLevel),
            std::tuple(3, 2, -1, 1));
  EXPECT_THAT(Check().CheckTimes, ElementsAre(0.5f, 1.5f));
  EXPECT_FALSE(Limits().GetConfig(kRelax, kEasy));
  // Of the four groups after the mode, the third belongs to level type 11003.
  EXPECT_THAT(Limits().GetConfig(ExpertModeType, HardLevelType1).value(),
              testing::FieldsAre(20002, 11003, -7, 7, 3));
}

TEST_F(DifficultyTest, AbsurdSettingsAndStoredValuesDoNoHarm) {
  PlayerPrefsUtil::SetString("DDACacheList_20001_10001", "2147483647,2147483647");
  EXPECT_THAT(Window(), IsEmpty());

  DDAManager::SetDDALevel(kRelax, std::numeric_limits<int>::max());
  // An interval of 0 can't be divided by, and a difficulty at the maximum of int can't be raised
  // without overflow. The wins fall just below, above and on level 26.
  Check().UpdateConfig("1;20001,26", "0,-1,-1,0,2147483647", "");
  for (const int level : {25, 27, 26}) Win(level, 1);
  EXPECT_THAT(Window(), IsEmpty());
  EXPECT_EQ(DDAManager::GetDDALevel(kRelax), std::numeric_limits<int>::max());
}

TEST_F(DifficultyTest, FillingTakesCrossingsLastAndLeavesEveryLineABlank) {
  constexpr std::string_view kLines = "1_3_1_2?+3?=5?,3_5_4_9?-3=6";
  for (int round = 0; round < 20; ++round) {
    // Of the four blanks 2, 3, 5 and 9, two are filled, but not the crossing 3. At the lowest
    // difficulty only the crossing is left, and it serves as the blank of both lines.
    BuildAdjusted(kLines, -2);
    ASSERT_EQ(Tray().size(), 2u);
    ASSERT_TRUE(board->GetCell({3, 3})->IsBlank());
    BuildAdjusted(kLines, std::numeric_limits<int>::min());
    ASSERT_THAT(board->WaitNumList(), ElementsAre(Vec2Int{3, 3}));
    ASSERT_THAT(Tray(), ElementsAre(3));
    ASSERT_EQ(board->NumList().front()->ID(), 1);
  }
}

TEST_F(DifficultyTest, OpeningTakesCrossingsLastAndAddsTheirTiles) {
  constexpr std::string_view kLines = "1_3_1_2+3=5?,3_5_4_9-3=6";
  // Opens 2, 6 and 9 beside the blank 5 and leaves the crossing 3 fixed. With no bound on the
  // difficulty the 3 opens too, and adds one tile although two lines use it.
  BuildAdjusted(kLines, 3);
  EXPECT_THAT(Tray(), ElementsAre(2, 5, 6, 9));
  EXPECT_EQ(board->GetDoneNum(), 0);
  BuildAdjusted(kLines, std::numeric_limits<int>::max());
  EXPECT_THAT(Tray(), ElementsAre(2, 3, 5, 6, 9));
}

}  // namespace
}  // namespace sumweave
