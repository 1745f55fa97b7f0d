/*
 * Reads the shipped level files and checks that their boards can be won without guessing, suit
 * their grades, are laid out properly and vary enough. ReadLevels splits a file into level texts,
 * ReadBoards turns these into boards and checks their number, and the tests then solve, measure or
 * compare them. Two judges are used: SolveWith plays the board itself, while the level generator's
 * grader works on a puzzle made from it. Several tests look up a level by its place in the list,
 * so boards must stay in level order without gaps.
 */
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include "common/split_util.h"
#include "engine/core/files.h"
#include "levelgen/board_puzzle.h"
#include "puzzle/elimination.h"
#include "puzzle/game_const.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace GameConst;

// Whether a board must be winnable by filling last blanks alone; Either leaves it open.
enum class Simple { Yes, No, Either };

// The limits on tiles are inclusive.
struct Grade {
  int levelType;
  int minTiles;
  int maxTiles;
  Simple simple;
};

constexpr Grade kGrades[] = {
    {EasyLevelType, 3, 8, Simple::Yes},      {MediumLevelType, 7, 12, Simple::Either},
    {HardLevelType, 11, 16, Simple::No},     {ExpertLevelType, 15, 19, Simple::No},
    {DailyLevelType, 8, 20, Simple::Either}, {BattleLevelType, 5, 20, Simple::Yes},
};

struct LevelFile {
  int modeType;
  std::string_view bundle;
  std::size_t levelCount;

  // GoogleTest finds this by argument lookup and prints the file's name in failure messages
  // instead of its raw bytes.
  friend void PrintTo(const LevelFile& file, std::ostream* out) {
    *out << file.bundle << " of mode " << file.modeType;
  }
};

// This file and the next share a bundle; the mode number in the path tells them apart.
constexpr LevelFile kRelaxFile{RelaxModeType, "mainlevel", 999};
constexpr LevelFile kExpert{ExpertModeType, "mainlevel", 999};
constexpr LevelFile kDaily{DailyModeType, "dailylevel", 4000};
constexpr LevelFile kBattle{BattleModeType, "battlelevel", 670};

using Boards = std::vector<std::shared_ptr<History>>;

SplitUtil::LevelLines ReadLevels(const LevelFile& file) {
  const auto path =
      fmt::format("AssetBundles/common/gamelevel/{}/levelconfig{}.txt", file.bundle, file.modeType);
  // A missing asset reads as no levels at all, which the count in ReadBoards then reports.
  return SplitUtil::SplitLevelAsset(ReadAsset(path).value_or(""));
}

Boards ReadBoards(const LevelFile& file) {
  Boards boards;
  for (const auto& [level, text] : ReadLevels(file)) {
    // A level that can't be read is left out, and the count below shows the loss. That check
    // doesn't stop the test, so after such a failure the later boards stand one place too early.
    if (auto board = History::GetConfig(level, text, false)) boards.push_back(std::move(board));
  }
  EXPECT_EQ(boards.size(), file.levelCount);
  return boards;
}

bool ShareALine(const CellData& a, const CellData& b) {
  // Held in a local so that the iterator found and the end it is compared with belong to the same
  // range.
  const auto lines = a.LineStateDic();
  return std::ranges::find_first_of(lines, b.LineStateDic()) != lines.end();
}

bool IsConnected(const History& board) {
  std::vector<int> reached{0};
  // Goes by index because push_back may move the vector's storage and would invalidate iterators.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const CellData* cell : board.LineDic()[reached[i]].CellList()) {
      // A cell where lines cross lists both of them, and that is how the walk passes from one line
      // to the next.
      for (const LineStateEntry& line : cell->LineStateDic()) {
        if (std::ranges::count(reached, line.id) == 0) reached.push_back(line.id);
      }
    }
  }
  return reached.size() == board.LineDic().size();
}

// The first thing that is wrong with how a board is laid out; empty when nothing is.
std::string_view LayoutFault(const History& board) {
  for (const LineData& line : board.LineDic()) {
    if (line.Direct() != Direction::Right && line.Direct() != Direction::Down)
      return "a line reads backwards";
    // Signs stand between the numbers: three numbers and two signs make 5 cells, four numbers and
    // three signs make 7.
    if (line.CellList().size() != 5 && line.CellList().size() != 7)
      return "a line has not three or four numbers";
    if (!line.GetWaitCell()) return "a line has no blank";
  }
  // Starts at the far corner and shrinks to the smallest column and row in use, which need not
  // belong to the same cell.
  Vec2Int lowest = board.Range();
  for (const CellData* cell : board.CellDic()) {
    lowest = {std::min(lowest.x, cell->Pos().x), std::min(lowest.y, cell->Pos().y)};
    if (cell->Value() > 999) return "a number is too long for its cell";
    if (cell->Type() == CellType::Operator && cell->LineStateDic().size() > 1)
      return "lines cross on an operator";
    // Looking right and down is enough, since a pair of neighbours is met from its left or upper
    // cell. Cells side by side that share no line would look like part of one calculation.
    for (const Vec2Int step : {Vec2Int{1, 0}, Vec2Int{0, 1}}) {
      const CellData* neighbour = board.GetCell(cell->Pos() + step);
      if (neighbour && !ShareALine(*cell, *neighbour)) return "cells of different lines touch";
    }
  }
  // The figure must touch column 1 and row 1, so no empty margin is stored, and must end by column
  // and row 13.
  if (lowest != Vec2Int{1, 1} || std::max(board.Range().x, board.Range().y) > 13)
    return "it is out of bounds";
  return IsConnected(board) ? "" : "it falls apart";
}

// Finds a step that changes nothing: 1 × 7, 7 × 1 and 7 : 1 count, but 1 : 1 counts only for its
// second number, as a 1 before a division sign is not looked at.
bool ScalesByOne(const LineData& line) {
  const auto cells = line.CellList();
  // Signs stand at the odd places. A line ends with a number, so the cell after a sign exists.
  for (std::size_t i = 1; i < cells.size(); i += 2) {
    if (cells[i]->Value() == OperatorCode::kTimes && cells[i - 1]->Value() == 1) return true;
    if (cells[i]->Value() >= OperatorCode::kTimes && cells[i + 1]->Value() == 1) return true;
  }
  return false;
}

class EachLevelFileTest : public EngineTest, public testing::WithParamInterface<LevelFile> {};

// The mode number makes the test's name, as GoogleTest allows only letters, digits and underscores
// there and wants the names distinct.
INSTANTIATE_TEST_SUITE_P(Shipped, EachLevelFileTest, testing::Values(kRelaxFile, kExpert, kDaily, kBattle),
                         [](const auto& file) { return std::to_string(file.param.modeType); });

TEST_P(EachLevelFileTest, EveryLevelSuitsItsGradeAndIsSolvedWithoutGuessing) {
  for (const auto& board : ReadBoards(GetParam())) {
    SCOPED_TRACE(board->Level());
    ASSERT_EQ(board->ModeType(), GetParam().modeType);
    const auto* grade = std::ranges::find(kGrades, board->LevelType(), &Grade::levelType);
    // Must stop the test on an unknown level type, because the lines below read through the
    // pointer.
    ASSERT_NE(grade, std::end(kGrades));
    ASSERT_GE(std::ssize(board->NumList()), grade->minTiles);
    ASSERT_LE(std::ssize(board->NumList()), grade->maxTiles);

    const Simple simple = SolveWith(Technique::LastBlank, *board) ? Simple::Yes : Simple::No;
    // The grade's demand must equal what was found or be Either. An easy board that last blanks
    // can't win gives No, which its Yes doesn't match.
    ASSERT_THAT(grade->simple, testing::AnyOf(simple, Simple::Either));
    ASSERT_TRUE(SolveWith(Technique::Elimination, *board));
    // Hints go by the stored answers, so those must be this same solution.
    ASSERT_EQ(board->GetFinishGoalNum().remainNum, 0);
  }
}

TEST_P(EachLevelFileTest, BoardsAreWellLaidOutAndVaried) {
  const Boards boards = ReadBoards(GetParam());
  // Holds the cell positions as they stand, so a mirrored figure counts as a new one here;
  // FiguresFactsAndTraysVary is stricter.
  std::set<std::set<Vec2Int>> figures;
  std::size_t lines = 0;
  std::size_t idleLines = 0;
  for (const auto& board : boards) {
    ASSERT_EQ(LayoutFault(*board), "") << board->Level();
    std::set<Vec2Int> figure;
    for (const CellData* cell : board->CellDic()) figure.insert(cell->Pos());
    figures.insert(std::move(figure));
    lines += board->LineDic().size();
    idleLines += std::ranges::count_if(board->LineDic(), ScalesByOne);
  }
  EXPECT_GT(figures.size(), boards.size() / 2);
  // Fewer than one line in twenty may multiply or divide by 1.
  EXPECT_LT(idleLines, lines / 20);
}

// A board's cells, turned and mirrored into the one of its eight positions that sorts first, so that a
// figure turned over is the same figure.
std::vector<Vec2Int> TurnedFigure(const History& board) {
  std::vector<Vec2Int> least;
  // The three bits of turn stand for mirroring left to right, mirroring top to bottom and swapping
  // the axes; their eight combinations are all the turns and mirrorings of a square grid.
  for (int turn = 0; turn < 8; ++turn) {
    std::vector<Vec2Int> cells;
    for (const CellData* cell : board.CellDic()) {
      Vec2Int at = cell->Pos();
      if (turn & 1) at.x = -at.x;
      if (turn & 2) at.y = -at.y;
      if (turn & 4) std::swap(at.x, at.y);
      cells.push_back(at);
    }
    // Mirroring makes coordinates negative, so the figure is moved back until its smallest column
    // and row are 0. The place of a figure on the board therefore doesn't matter either.
    const int left = std::ranges::min(cells, {}, &Vec2Int::x).x;
    const int top = std::ranges::min(cells, {}, &Vec2Int::y).y;
    for (Vec2Int& at : cells) at = {at.x - left, at.y - top};
    // The order in which a board lists its cells must not tell two equal figures apart.
    std::ranges::sort(cells, {}, [](Vec2Int at) { return std::pair(at.x, at.y); });
    const auto less = [](Vec2Int a, Vec2Int b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); };
    // A row of five cells becomes (0,0), (1,0) and so on when level, and (0,0), (0,1) and so on
    // when upright. The upright form sorts first, so both boards yield that one.
    if (least.empty() || std::ranges::lexicographical_compare(cells, least, less)) least = std::move(cells);
  }
  return least;
}

// The numbers of a line, in order.
std::vector<int> NumbersOf(const LineData& line) {
  std::vector<int> numbers;
  const auto cells = line.CellList();
  for (std::size_t i = 0; i < cells.size(); i += 2) numbers.push_back(cells[i]->Value());
  return numbers;
}

// A fact known by heart gives nothing to think about: its result is 1, or none of its numbers is above 4.
bool IsTrite(const std::vector<int>& numbers) {
  // The last number is the result: 12 - 11 = 1 and 2 + 2 = 4 are trite, 2 + 3 = 5 is not.
  return numbers.back() == 1 || std::ranges::all_of(numbers, [](int number) { return number <= 4; });
}

// The figures, the facts and the trays keep a player guessing: no large figure comes back soon, turned or
// not; trite facts are few; and a tray seldom shows a tile so large that its place is plain.
TEST_P(EachLevelFileTest, FiguresFactsAndTraysVary) {
  constexpr std::size_t kRecentLevels = 36;
  constexpr std::size_t kLargeFigure = 5;  // lines
  const Boards boards = ReadBoards(GetParam());
  std::deque<std::vector<Vec2Int>> recent;
  int trite = 0;
  int outsized = 0;
  std::set<std::vector<int>> facts;
  for (const auto& board : boards) {
    auto figure = TurnedFigure(*board);
    // Small figures have few possible shapes and are bound to return, so they are not compared.
    // They still enter the window below, which therefore spans 36 levels and not 36 large figures.
    if (board->LineDic().size() >= kLargeFigure) {
      EXPECT_EQ(std::ranges::count(recent, figure), 0)
          << "level " << board->Level() << " looks like a recent one";
    }
    // Added after the comparison, or a figure would always match itself.
    recent.push_back(std::move(figure));
    if (recent.size() > kRecentLevels) recent.pop_front();

    for (const LineData& line : board->LineDic()) {
      auto numbers = NumbersOf(line);
      trite += IsTrite(numbers);
      // Sorting makes 2 + 3 = 5, 3 + 2 = 5 and 5 - 3 = 2 one fact. It has to come after IsTrite,
      // which takes the last number for the result.
      std::ranges::sort(numbers);
      facts.insert(std::move(numbers));
    }
    std::vector<int> tray;
    for (const NumData* tile : board->NumList()) tray.push_back(tile->Value());
    std::ranges::sort(tray, std::greater());
    // A largest tile of 9 next to a 4 is outsized, an 8 next to a 4 is not. The size check comes
    // first because a lone tile has no second to compare with.
    outsized += tray.size() > 1 && tray[0] > 2 * tray[1];
  }
  // A tenth, rounded up: 999 boards may have 100 trite facts.
  EXPECT_LE(trite, (std::ssize(boards) + 9) / 10);
  EXPECT_LE(outsized, std::ssize(boards) / 50);
  // Battle's boards are many and all alike in kind, so they draw on many facts.
  if (GetParam().modeType == BattleModeType) {
    EXPECT_GE(facts.size(), 600u);
  }
}

using LevelFilesTest = EngineTest;

TEST_F(LevelFilesTest, NoLevelOccursTwice) {
  std::set<std::string> seen;
  for (const LevelFile& file : {kRelaxFile, kExpert, kDaily, kBattle}) {
    for (const auto& [level, text] : ReadLevels(file)) {
      // Compares just the part from the last semicolon on, so the same lines under another header,
      // or in another of the four files, still count as a repeat.
      ASSERT_TRUE(seen.insert(std::string(text.substr(text.rfind(';')))).second) << text;
    }
  }
}

// The daily tasks ask for wins of each grade, so none may stay away for long.
TEST_F(LevelFilesTest, RelaxStartsGentlyAndThenMixesTheGrades) {
  const Boards boards = ReadBoards(kRelaxFile);
  for (int level = 1; level <= 5; ++level) {
    // The first five levels are easy ones without multiplication or division.
    EXPECT_THAT(ReadLevels(kRelaxFile).at(level), testing::MatchesRegex("20001;[0-9];10001;[^*/]*"));
  }
  // The window moves on by one level at a time. For its counts to stay equal, the level that
  // enters must have the grade of the one that leaves, so from level 6 on the grades repeat every
  // 12 levels.
  for (std::size_t first = 5; first + 12 <= boards.size(); ++first) {
    std::map<int, int> counts;
    for (const auto& board : std::span(boards).subspan(first, 12)) ++counts[board->LevelType()];
    ASSERT_EQ(counts,
              (std::map<int, int>{
                  {EasyLevelType, 5}, {MediumLevelType, 4}, {HardLevelType, 2}, {ExpertLevelType, 1}}))
        << first + 1;
  }
}

TEST_F(LevelFilesTest, ExpertClimbsThroughItsGradesEveryFourLevels) {
  // Indexed by the level modulo 4, so the expert entry at index 0 belongs to levels 4, 8 and so
  // on.
  constexpr std::array kTypes{ExpertLevelType, MediumLevelType, HardLevelType, HardLevelType};
  std::array<std::size_t, 4> tiles{};
  for (const auto& board : ReadBoards(kExpert)) {
    ASSERT_EQ(board->LevelType(), kTypes[board->Level() % 4]) << board->Level();
    // Shifted by one against kTypes to put the slots in playing order: medium, hard, hard, expert.
    // With 999 levels the expert slot has 249 boards against 250 in the others, and its sum must
    // still be no smaller.
    tiles[(board->Level() - 1) % 4] += board->NumList().size();
  }
  EXPECT_TRUE(std::ranges::is_sorted(tiles));
}

// What the last blanks leave over is what the player has to reason about.
TEST_F(LevelFilesTest, EachDailyBandLeavesMoreToReasonAbout) {
  std::array<int, 4> leftOver{};
  for (const auto& board : ReadBoards(kDaily)) {
    ASSERT_EQ(board->LevelType(), DailyLevelType);
    // Whether it wins is of no interest; the call is made for the blanks it leaves open, which are
    // counted next.
    SolveWith(Technique::LastBlank, *board);
    // Level 1000 belongs to band 0 and level 1001 to band 1; a level above 4000 would make at()
    // throw.
    leftOver.at((board->Level() - 1) / 1000) += board->GetFinishGoalNum().remainNum;
  }
  for (int band = 1; band < 4; ++band) EXPECT_GT(leftOver[band], leftOver[band - 1]);
}

TEST_F(LevelFilesTest, BattlesGrowAndThenOfferEverySize) {
  std::vector<std::size_t> opening;
  std::map<std::size_t, int> levelsBySize;
  for (const auto& board : ReadBoards(kBattle)) {
    ASSERT_EQ(board->LevelType(), BattleLevelType);
    if (board->Level() <= BattleTestLevel) {
      opening.push_back(board->LineDic().size());
    } else {
      ++levelsBySize[board->LineDic().size()];
    }
  }
  // Has to stop the test when it fails, since front and back must not be called on an empty
  // vector.
  ASSERT_TRUE(!opening.empty() && std::ranges::is_sorted(opening));
  EXPECT_EQ(std::pair(opening.front(), opening.back()), std::pair(5ul, 10ul));
  // Sizes 10 to 20 at 60 levels each make 660. A size that never occurs reads as 0 and fails the
  // comparison.
  for (std::size_t size = 10; size <= 20; ++size) EXPECT_EQ(levelsBySize[size], 60) << size;
}

// What the level generator's grader finds in each board.
std::vector<levelgen::Grade> GradeBoards(const Boards& boards) {
  std::vector<levelgen::Grade> grades;
  for (const auto& board : boards) {
    const auto puzzle = levelgen::PuzzleOf(*board);
    const auto grade = puzzle ? levelgen::GradePuzzle(*puzzle) : std::nullopt;
    EXPECT_TRUE(grade) << board->Level();
    // A board without a grade still gets an empty entry, so that grades[i] goes on belonging to
    // boards[i].
    grades.push_back(grade.value_or(levelgen::Grade{}));
  }
  return grades;
}

TEST_P(EachLevelFileTest, EachGradeAsksForItsTechniques) {
  const Boards boards = ReadBoards(GetParam());
  const auto grades = GradeBoards(boards);
  int expertBoards = 0;
  int carriedBoards = 0;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const History& board = *boards[i];
    const levelgen::Grade& grade = grades[i];
    SCOPED_TRACE(board.Level());
    // The daily boards share one level type, so the switch below can't single out their hardest
    // band; the level number does.
    const bool isDailyExpert = board.ModeType() == DailyModeType && board.Level() > 3000;
    switch (board.LevelType()) {
      case MediumLevelType: EXPECT_LE(grade.Hardest(), levelgen::Technique::Line); break;
      case HardLevelType:
        // Beyond leaves out the technique named, while AtLeast includes it.
        EXPECT_GE(grade.Beyond(levelgen::Technique::LoneBlank), 2);
        EXPECT_GE(grade.AtLeast(levelgen::Technique::Crossing), 1);
        break;
      case ExpertLevelType: EXPECT_GE(grade.AtLeast(levelgen::Technique::Crossing), 3); break;
      default: break;
    }
    if (isDailyExpert) {
      EXPECT_GE(grade.AtLeast(levelgen::Technique::Crossing), 3);
    }
    if (board.ModeType() == ExpertModeType) {
      EXPECT_GT(grade.Beyond(levelgen::Technique::LoneBlank), 0) << "singles only";
    }
    if (board.ModeType() == ExpertModeType && board.LevelType() == ExpertLevelType) {
      ++expertBoards;
      carriedBoards += grade.AtLeast(levelgen::Technique::Carried) > 0;
    }
  }
  // At least a quarter, without rounding: 249 expert boards need 63, as 4 * 62 = 248 falls short.
  // In the other modes both counts are 0 and the check passes.
  EXPECT_GE(4 * carriedBoards, expertBoards);
}

// The work of the main modes climbs across the file, within each grade too, and no level stands out from
// those of its grade around it.
TEST_F(LevelFilesTest, TheMainModesClimbSmoothly) {
  constexpr double kMostAboveNeighbours = 2.5;
  for (const auto& [file, climb] : {std::pair(kRelaxFile, 1.3), std::pair(kExpert, 1.5)}) {
    SCOPED_TRACE(file.modeType);
    const Boards boards = ReadBoards(file);
    const auto grades = GradeBoards(boards);
    // Both ends are included, and level n is found at index n - 1, which relies on the file having
    // no gaps.
    const auto meanWork = [&](int first, int last) {
      double sum = 0;
      for (int level = first; level <= last; ++level) sum += grades.at(level - 1).work;
      return sum / (last - first + 1);
    };
    EXPECT_GE(meanWork(800, 999), climb * meanWork(100, 299));

    std::map<int, std::vector<std::pair<int, int>>> workByGrade;  // levels and their work
    for (std::size_t i = 0; i < boards.size(); ++i) {
      const History& board = *boards[i];
      // Grouped by grade because a hard level right after an easy one would otherwise look like a
      // jump.
      const int grade = GetLevelType(board.ModeType(), board.LevelType(), board.Level());
      workByGrade[grade].emplace_back(board.Level(), grades[i].work);
    }
    for (const auto& [grade, work] : workByGrade) {
      // An easy board is placed a tile at a time, so its work is its few tiles and cannot climb so far.
      if (grade != EasyLevelType) {
        const auto meanWorkOfGrade = [&](int first, int last) {
          double sum = 0;
          int count = 0;
          for (const auto& [level, levelWork] : work) {
            if (level < first || level > last) continue;
            sum += levelWork;
            ++count;
          }
          // With no levels in the range the mean is 0 instead of a division by zero.
          return sum / std::max(count, 1);
        };
        EXPECT_GE(meanWorkOfGrade(800, 999), climb * meanWorkOfGrade(100, 299)) << "grade " << grade;
      }
      // The neighbours are the previous and next level of the same grade. The first and last have
      // just one and are skipped; writing i + 1 on the left avoids the wrap of size() - 1 on an
      // empty list.
      for (std::size_t i = 1; i + 1 < work.size(); ++i) {
        // Measured against the busier neighbour: between works of 10 and 20, a level may reach 50.
        EXPECT_LE(work[i].second, kMostAboveNeighbours * std::max(work[i - 1].second, work[i + 1].second))
            << "level " << work[i].first;
      }
    }
  }
}

TEST(EliminationTest, GivesUpOnALevelWithTwoSolutions) {
  // Tiles 2 and 3 make 5 in either order, so no move is forced. In the second board 3 - 5 is not
  // 2, which leaves a single filling.
  EXPECT_FALSE(
      SolveWith(Technique::Elimination, *History::GetConfig(1, "20001;0;10001;1_1_1_2?+3?=5", false)));
  EXPECT_TRUE(
      SolveWith(Technique::Elimination, *History::GetConfig(1, "20001;0;10001;1_1_1_5?-3?=2", false)));
}

}  // namespace
}  // namespace sumweave
