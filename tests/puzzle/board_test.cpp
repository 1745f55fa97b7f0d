/*
 * Tests the board from its level string to a won level: parsing, judging equations, putting and
 * taking tiles, undo and sorting. Most tests build a board from equation lines and then compare
 * line states, tray values or the board's text after each move. A line is written as x, y,
 * direction and formula, where direction 1 runs to the right and 4 runs down, and a question mark
 * makes the number before it a blank.
 */
#include "puzzle/board_fixture.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum LineState;

using BoardTest = BoardFixture;

TEST_F(BoardTest, BuildsCellsLinesAndTrayFromALevelString) {
  board = History::GetConfig(7, " 20002 ;any;+10003;" + std::string(kCrossLines), false);
  ASSERT_TRUE(board);
  EXPECT_EQ(std::tuple(board->ModeType(), board->Level(), board->LevelType()), std::tuple(20002, 7, 10003));
  // Two lines of five cells share (3, 3), so 5 + 5 - 1 = 9.
  EXPECT_EQ(board->CellDic().size(), 9u);
  EXPECT_EQ(board->Range(), (Vec2Int{5, 5}));
  EXPECT_THAT(board->WaitNumList(), ElementsAre(Vec2Int{3, 3}, Vec2Int{5, 3}));
  EXPECT_THAT(Tray(), ElementsAre(5, 10));
  EXPECT_EQ(board->LineDic()[0].CellList()[2], board->LineDic()[1].CellList()[2]);
  EXPECT_TRUE(board->HasDown({3, 3}));
  EXPECT_FALSE(board->HasDown({1, 3}));
}

TEST_F(BoardTest, SkipsZerosAndStrayCharactersAndLetsTheFirstLineDecideACrossing) {
  // The 0, the x and the carriage return take up no cell. What remains is `+7?=7?`, which puts the
  // blanks at x = 2 and x = 4.
  Build("1_1_1_0+7?=x7?\r");
  EXPECT_EQ(board->CellDic().size(), 4u);
  EXPECT_THAT(board->WaitNumList(), ElementsAre(Vec2Int{2, 1}, Vec2Int{4, 1}));

  // The second line has a fixed 6 at (3, 3), but the first has already made that cell a blank for
  // 5.
  Build("1_3_1_5+5?=10,3_5_4_9-6=3");
  EXPECT_TRUE(board->GetCell({3, 3})->IsBlank());
  EXPECT_THAT(Tray(), ElementsAre(5));
}

TEST_F(BoardTest, RejectsMalformedLevels) {
  for (const char* text : {"", "20001;0;10001", "20001;0;10001;1_1_1_1=1?;more", "x;0;10001;1_1_1_1=1?",
                           "20001;0;x;1_1_1_1=1?"}) {
    EXPECT_FALSE(History::GetConfig(1, text, false)) << text;
  }
  // The last three go past the range of int: a number one above the maximum, and lines that start
  // at the edge and would step beyond it.
  for (const std::string lines :
       {",", "1_1_1_1=1?,3_3_1", "1_x_1_1=1?", "1_1_0_1=1?", "1_1_5_1=1?", "1_1_1_??", "1_1_1_2147483648=1?",
        "2147483647_1_1_1=1?", "1_-2147483648_4_1=1?"}) {
    EXPECT_FALSE(History::GetConfig(1, "20001;0;10001;" + lines, false)) << lines;
  }
}

TEST_F(BoardTest, JudgesEquations) {
  // Only the first number after the equals sign is compared, so 2+3=5+1 holds. A division with a
  // remainder is an error, yet an empty blank before the result leaves the line at None. In the
  // last two cases, 65536*65536 is 2^32, which would wrap to 0.
  const std::pair<std::string, LineState> cases[] = {
      {"5+5=10", Vaild},
      {"5+5=11", Error},
      {"5=5", Vaild},
      {"2+3*4=14", Vaild},
      {"2+3*4=20", Error},
      {"20-12/4*2=14", Vaild},
      {"9-2-3=4", Vaild},
      {"8/4/2=1", Vaild},
      {"36/6*2=12", Vaild},
      {"3-5+4=2", Vaild},
      {"7/2=3", Error},
      {"7/2*2=6", Error},
      {"7/2+1+1=5", Error},
      {"7/2+1?=4", None},
      {"2+3=5+1", Vaild},
      {"2=2=3", Vaild},
      {"2+3=5+1?", Vaild},
      {"2+3?=5", None},
      {"2+3=5?", None},
      {"2+3=", None},
      {"2+3", None},
      {"+3=3", None},
      {"2 3=5", None},
      {"2++3=5", None},
      {"2+3==5", None},
      // Each of these would hold if the arithmetic wrapped around.
      {"65536*65536+1=1", Error},
      {"2147483647+2147483647+3=1", Error},
  };
  for (const auto& [formula, state] : cases) {
    Build("1_1_1_" + formula);
    EXPECT_EQ(board->LineDic()[0].State(), state) << formula;
  }
  EXPECT_FALSE(CellData::OperatorValue(1, 0, OperatorCode::kDivide));
  // The quotient would be 2147483648, one more than int can hold.
  EXPECT_FALSE(CellData::OperatorValue(std::numeric_limits<int>::min(), -1, OperatorCode::kDivide));
}

TEST_F(BoardTest, PutsReportTheLinesTheyChangeUntilTheLevelIsWon) {
  Build(kCrossLines);
  EXPECT_FALSE(board->HasUsedNum());
  auto outcome = Put({5, 3}, 10);
  EXPECT_EQ(outcome.result, PutResult::None);
  EXPECT_THAT(outcome.changes, IsEmpty());
  EXPECT_TRUE(board->HasUsedNum());
  EXPECT_FALSE(board->IsSuccess());

  outcome = Put({3, 3}, 5);
  EXPECT_EQ(outcome.result, PutResult::Correct);
  EXPECT_THAT(outcome.changes, ElementsAre(LineStateEntry{0, Vaild}, LineStateEntry{1, Vaild}));
  EXPECT_TRUE(board->IsSuccess());

  const auto [changes, tile] = board->NumTakeDown(board->GetCell({5, 3}));
  EXPECT_THAT(changes, ElementsAre(LineStateEntry{0, None}));
  EXPECT_TRUE(tile->IsUseful());
  EXPECT_EQ(board->GetDoneNum(), 1);
  EXPECT_EQ(board->GetCell({1, 3})->GetLineState(), None);
  EXPECT_EQ(board->GetCell({3, 3})->GetLineState(), Vaild);
}

TEST_F(BoardTest, APutThatBreaksOneLineIsWrongWhateverItDoesForTheOther) {
  // The same crossing in both orders, so the result can't depend on which line is judged last.
  // With 3 and 2 placed, 3+2=5 holds but 9-2=6 does not, and the shared cell shows the error.
  for (const char* lines : {"1_3_1_2?+3?=5,3_5_4_9-3=6", "3_5_4_9-3?=6,1_3_1_2?+3=5"}) {
    Build(lines);
    Put({1, 3}, 3);
    const auto outcome = Put({3, 3}, 2);
    EXPECT_EQ(outcome.result, PutResult::Invaild) << lines;
    EXPECT_EQ(outcome.changes.size(), 2u);
    EXPECT_EQ(board->GetCell({1, 3})->GetLineState(), Vaild);
    EXPECT_EQ(board->GetCell({3, 3})->GetLineState(), Error);
    EXPECT_EQ(board->GetFinishGoalNum().remainNum, 2);
  }
}

TEST_F(BoardTest, ImpossibleMovesChangeNothing) {
  Build(kCrossLines);
  Put({3, 3}, 5);
  const std::string before = board->ToString();
  // In turn: a cell with a fixed number, a position off the board, no tile, and a tile that
  // already lies elsewhere.
  Put({1, 3}, 10);
  Put({9, 9}, 10);
  board->NumTakeUp(board->GetCell({5, 3}), nullptr);
  board->NumTakeUp(board->GetCell({5, 3}), board->GetCell({3, 3})->NowNum());
  EXPECT_FALSE(board->NumTakeDown(board->GetCell({5, 3})).numData);
  EXPECT_FALSE(board->NumTakeDown(nullptr).numData);
  EXPECT_EQ(board->ToString(), before);
}

TEST_F(BoardTest, UndoSkipsTilesThatWereTakenDown) {
  Build("1_1_1_1?+2?=3?");
  Put({1, 1}, 1);
  Put({3, 1}, 2);
  Put({5, 1}, 3);
  board->NumTakeDown(board->GetCell({3, 1}));
  // The tile at x = 3 is already gone, so the steps go from 5 straight to 1.
  for (const int x : {5, 1}) {
    ASSERT_EQ(board->GetLastStep(), board->GetCell({x, 1}));
    board->NumTakeDown(board->GetLastStep());
  }
  EXPECT_FALSE(board->GetLastStep());
}

TEST_F(BoardTest, SortingBringsFreeTilesForwardAndKeepsEqualOnesInOrder) {
  Build("1_1_1_7?+3?-7?*1?=3");
  board->ShuffleNum();
  // Taken after the shuffle and kept as pointers, since the two sevens can't be told apart by
  // value.
  std::vector<NumData*> sevens;
  std::ranges::copy_if(board->NumList(), std::back_inserter(sevens),
                       [](NumData* tile) { return tile->Value() == 7; });
  Put({7, 1}, 1);
  board->SortNum();

  EXPECT_THAT(Tray(), ElementsAre(3, 7, 7, 1));
  EXPECT_THAT(board->NumList().subspan(1, 2), testing::ElementsAreArray(sevens));
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(board->NumList()[id - 1]->ID(), id);
}

}  // namespace
}  // namespace sumweave
