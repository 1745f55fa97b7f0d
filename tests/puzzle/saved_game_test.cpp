/*
 * Checks that a puzzle game survives being written as text and read back, that a restart returns
 * it to its first state, and that damaged text is refused. Boards come from Build or from
 * History::GetHistory, and ToString gives the text by which they are compared. kFresh is the
 * common reference: tests expect it after a build or a restart, or alter it through Replaced to
 * get a special or broken save. The last test puts randomly edited texts through loading, play,
 * saving and restart.
 */
#include "puzzle/board_fixture.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SavedGameTest = BoardFixture;

// Nine cells form two lines that cross at 3_3: 5, 5, 10 along y = 3 and 9, 5, 4 along x = 3. The
// blanks are 3_3 and 5_3, answered by the tiles 5 and 10. A cell's last field names the tile on
// it, counted from 1, with 0 for none.
constexpr std::string_view kFresh =
    "20001;1;10001;5;5;5_0,10_0;"
    "1_3_0_5_0,2_3_2_1_0,3_3_1_5_0,4_3_2_0_0,5_3_1_10_0,3_5_0_9_0,3_4_2_2_0,3_2_2_0_0,3_1_0_4_0;"
    "1_3_1_5,3_5_4_5;;0";

std::string Replaced(std::string_view original, std::string_view from, std::string_view to) {
  std::string text(original);
  // Changes the last match. If the pattern doesn't occur, rfind gives npos and replace throws, so
  // an outdated pattern can't pass unnoticed.
  return text.replace(text.rfind(from), from.size(), to);
}

TEST_F(SavedGameTest, WritesTheStoredForm) {
  Build(kCrossLines);
  EXPECT_EQ(board->ToString(), kFresh);
  EXPECT_EQ(History::GetHistory(kFresh)->ToString(), kFresh);
}

TEST_F(SavedGameTest, PlayGoesOnWhereItStopped) {
  Build("1_3_1_2?+3?=5?,3_5_4_9-3=6");
  Put({5, 3}, 5);
  // The right tile here is 3, as in 2+3=5 and 9-3=6. The 2 completes the second line wrongly,
  // which gives the Error state that must come back after loading.
  Put({3, 3}, 2);
  board->MakeMistake();
  board->SortNum();
  const std::string saved = board->ToString();

  board = History::GetHistory(saved);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->ToString(), saved);
  EXPECT_EQ(board->GetMistakeNum(), 1);
  EXPECT_EQ(board->GetCell({3, 5})->GetLineState(), LineState::Error);
  EXPECT_EQ(board->NumTakeDown(board->GetLastStep()).numData->Value(), 2);
  Put({3, 3}, 3);
  Put({1, 3}, 2);
  EXPECT_TRUE(board->IsSuccess());
}

TEST_F(SavedGameTest, RestartTakesBackTilesHintsAndMistakes) {
  Build(kCrossLines);
  board->Hint();
  Put({3, 3}, 5);
  board->MakeMistake();
  ASSERT_TRUE(board->Restart());
  EXPECT_EQ(board->ToString(), kFresh);
  EXPECT_EQ(board->GetDoneNum(), 0);
  EXPECT_EQ(board->WaitNumList().size(), 2u);
}

TEST_F(SavedGameTest, ARestoredGameKeepsItsHintButCannotRestart) {
  Build(kCrossLines);
  board->Hint();
  board = History::GetHistory(board->ToString());
  ASSERT_TRUE(board);
  EXPECT_EQ(board->GetFinishGoalNum().finishNum, 1);
  EXPECT_FALSE(board->Restart());
  Put({3, 3}, 5);
  EXPECT_TRUE(board->IsSuccess());
}

// What a hint put stays known, so that the board can show it after a relaunch, and is forgotten by a restart.
TEST_F(SavedGameTest, TheCellThatAHintFixedStaysKnownAcrossSavesUntilARestart) {
  const auto hintedCells = [](const History& history) {
    std::vector<Vec2Int> cells;
    for (const CellData* cell : history.CellDic()) {
      if (cell->HintNum()) cells.push_back(cell->Pos());
    }
    return cells;
  };
  Build(kCrossLines);
  const std::vector<HintStepData> steps = board->Hint();
  ASSERT_FALSE(steps.empty());
  const Vec2Int hinted = steps.back().Cell->Pos();
  EXPECT_EQ(board->GetCell(hinted)->HintNum(), steps.back().Num);
  EXPECT_THAT(hintedCells(*board), ElementsAre(hinted));

  const std::string saved = board->ToString();
  std::shared_ptr<History> restored = History::GetHistory(saved);
  ASSERT_TRUE(restored);
  EXPECT_THAT(hintedCells(*restored), ElementsAre(hinted));
  EXPECT_EQ(restored->GetCell(hinted)->HintNum()->Value(), restored->GetCell(hinted)->Value());
  // Read back again, it writes what it read, so the mark outlives any number of launches.
  EXPECT_EQ(restored->ToString(), saved);

  // A given number that names a hinted tile of another value was not fixed by it.
  const std::string forged = Replaced(Replaced(kFresh, "5_0,10_0", "5_0,10_0,7_1"), "3_5_0_9_0", "3_5_0_9_3");
  ASSERT_TRUE(History::GetHistory(forged));
  EXPECT_THAT(hintedCells(*History::GetHistory(forged)), IsEmpty());

  ASSERT_TRUE(board->Restart());
  EXPECT_THAT(hintedCells(*board), IsEmpty());
}

TEST_F(SavedGameTest, SkipsStepsThatNameNoPlacedTile) {
  // Of the steps 0_1_1_2_3 a single one remains: tile 1 lies on 3_3, its repeat is dropped, tile 2
  // lies on no cell, and 0 and 3 match neither of the two tiles.
  board = History::GetHistory(Replaced(Replaced(kFresh, "3_3_1_5_0", "3_3_1_5_1"), ";;", ";0_1_1_2_3;"));
  ASSERT_TRUE(board);
  EXPECT_THAT(board->StepList(), ElementsAre(board->GetCell({3, 3})->NowNum()));
}

TEST_F(SavedGameTest, ADamagedTextIsNoGame) {
  // Each pair is applied alone to kFresh. For example, the length 3 in 3_5_4_3 ends that line at
  // 3_3, before its result, and a 7 at 3_1 contradicts 9-5.
  const std::pair<std::string_view, std::string_view> damages[] = {
      {kFresh, ""},
      {";;", ";"},
      {";;", ";;;"},
      {";;0", ";;x"},
      {";;", ";x;"},
      {";5;5;", ";5;2000000000;"},
      {"5_0,10_0;", "5,10_0;"},
      {"5_0,10_0;", "5_0;"},
      {"5_0,10_0;", "0_0,10_0;"},
      {"3_1_0_4_0", "3_1_0_4"},
      {"3_1_0_4_0", "3_1_3_4_0"},
      {"3_1_0_4_0", "3_1_0_0_0"},
      {"3_1_0_4_0", "3_1_0_7_0"},
      {"3_1_0_4_0", "3_2_0_4_0"},
      {"3_4_2_2_0", "3_4_2_9_0"},
      {"3_3_1_5_0,4_3_2_0_0,5_3_1_10_0", "3_3_1_5_1,4_3_2_0_0,5_3_1_10_1"},
      {"3_5_4_5", "3_5_0_2000000000"},
      {"3_5_4_5", "3_5_4_-1"},
      {"3_5_4_5", "3_5_4_3"},
      {"1_3_1_5,3_5_4_5", ""},
  };
  for (const auto& [from, to] : damages) {
    EXPECT_FALSE(History::GetHistory(Replaced(kFresh, from, to))) << from << " -> " << to;
  }
}

// Whatever a mangled text still reads as must stand being played, saved and read again. Only a level may turn
// out not to be winnable.
TEST_F(SavedGameTest, SurvivesMangledTexts) {
  constexpr std::array kPieces{"",  "0", "1", "2", "4",          "-1",         "_",
                               ",", ";", "?", "/", "2147483647", "-2147483648"};
  const std::string level = "20001;0;10001;" + std::string(kCrossLines);
  int played = 0;
  for (int round = 0; round < 6000; ++round) {
    const bool isLevel = round % 2 == 0;
    std::string text(isLevel ? level : kFresh);
    for (int edits = Rng().Range(1, 3); edits > 0; --edits) {
      // An empty piece deletes a character. At text.size() replace removes nothing and appends;
      // any position beyond that would throw.
      const int at = Rng().Range(0, static_cast<int>(text.size()));
      text.replace(at, 1, Rng().Pick(kPieces));
    }
    board = isLevel ? History::GetConfig(1, text, false) : History::GetHistory(text);
    if (!board) continue;

    ++played;
    for (CellData* cell : board->CellDic()) {
      if (!board->NumList().empty()) board->NumTakeUp(cell, Rng().Pick(board->NumList()));
    }
    board->Hint();
    board->MakeMistake();
    board->SortNum();
    // The save of a mangled level may be refused, since the level need not be winnable. GetHistory
    // still stands first in the condition, so reading that save is exercised too.
    ASSERT_TRUE(History::GetHistory(board->ToString()) || isLevel) << text;
    if (board->Restart()) {
      ASSERT_THAT(board->StepList(), IsEmpty()) << text;
    }
  }
  // Without this floor the test would also pass if nearly all edited texts were refused on
  // loading.
  EXPECT_GT(played, 500);
}

}  // namespace
}  // namespace sumweave
