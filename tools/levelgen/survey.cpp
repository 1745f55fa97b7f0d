/*
 * Reads the level files back into figures and drafts, and prints statistics on how much they
 * repeat themselves and give away. PrintSurvey takes the files one at a time: ReadSurveyedFile
 * turns each line of text into a SurveyedLevel, and the finished list goes to CountComebacks,
 * PrintFacts and PrintLoneTiles, which only read it. The order of the list matters, because
 * comebacks are sought among the levels just before and the daily file is grouped by position. A
 * single unreadable level discards its whole file and ends the survey.
 */
#include "levelgen/survey.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "levelgen/blanking.h"
#include "levelgen/equation_book.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"

namespace sumweave::levelgen {
namespace {

using namespace GameConst;

constexpr std::size_t kRecentLevels = 36;
constexpr std::size_t kLargeFigure = 5;  // lines
constexpr int kSurveyedBandSize = 1000;
constexpr int kOutsized = 2;  // times the next largest tile

// The figure is kept sorted, so that two levels with the same lines compare equal in whatever
// order their files list them.
struct SurveyedLevel {
  int levelType = 0;
  Figure figure;
  // Built on an empty figure until ReadSurveyedLevel knows the real one.
  Draft draft{Figure{}};
};

// A level as the generator would have drafted it, read by the game's own parser.
std::optional<SurveyedLevel> ReadSurveyedLevel(int levelNumber, const std::string& text) {
  const auto board = History::GetConfig(levelNumber, text, false);
  if (!board || board->LineDic().empty()) return std::nullopt;
  const int top = board->Range().y;
  SurveyedLevel level{board->LevelType()};
  std::vector<Equation> equations;
  for (const LineData& line : board->LineDic()) {
    const auto cells = line.CellList();
    // Numbers and signs alternate along a line, so 5 cells make an equation of 3 numbers and 7
    // cells one of 4. An even count cannot end on a number and is refused, before anything is
    // written to the equation's arrays.
    Equation equation{static_cast<int>(cells.size() + 1) / 2};
    if (cells.size() % 2 == 0 || equation.length < 3 || equation.length > Equation::kMaxLength)
      return std::nullopt;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i % 2 == 0) {
        equation.numbers[i / 2] = cells[i]->Value();
      } else if (i + 1 < cells.size()) {
        // The board's operator codes run on from kPlus in the order of Operator, so the difference
        // is the enumerator.
        equation.operators[i / 2] = static_cast<Operator>(cells[i]->Value() - OperatorCode::kPlus);
      }
    }
    if (!equation.Holds() || (line.Direct() != Direction::Right && line.Direct() != Direction::Down))
      return std::nullopt;
    // Numbers lie two cells apart, and the board's y grows upwards while a figure's rows grow
    // downwards. With a top of 9, a line at x 5, y 7 starts in column 2, row 1.
    level.figure.push_back({line.Direct() == Direction::Down,
                            {(line.Pos().x - 1) / 2, (top - line.Pos().y) / 2},
                            equation.length});
    equations.push_back(equation);
  }

  // The draft's lines are matched to the equations by index, so the figure must still be in the
  // order of LineDic here. That is why it is sorted only after this loop.
  level.draft = Draft(level.figure);
  for (std::size_t i = 0; i < equations.size(); ++i) {
    Draft::Line& line = level.draft.lines[i];
    line.equation = equations[i];
    const auto cells = board->LineDic()[i].CellList();
    for (int place = 0; place < line.stroke.length; ++place) {
      Draft::Number& number = level.draft.numbers[line.numbers[place]];
      number.value = line.equation.numbers[place];
      // The equation gives the true value for blanks too; the cell type alone tells whether the
      // player sees it. Number `place` sits in cell 2 * place, past the signs between.
      number.isBlank = cells[2 * place]->Type() == CellType::WaitNum;
    }
  }
  std::ranges::sort(level.figure);
  return level;
}

// The levels of a file; absent, with the reason told, when one of them cannot be surveyed.
std::optional<std::vector<SurveyedLevel>> ReadSurveyedFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    fmt::print(stderr, "Cannot read {}.\n", path.string());
    return std::nullopt;
  }
  std::vector<SurveyedLevel> levels;
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    // Levels are numbered by how many were read before them, so empty lines in the file do not
    // count.
    auto level = ReadSurveyedLevel(static_cast<int>(levels.size()) + 1, line);
    if (!level) {
      fmt::print(stderr, "Level {} of {} is not a board of true equations across and down.\n",
                 levels.size() + 1, path.string());
      return std::nullopt;
    }
    levels.push_back(std::move(*level));
  }
  return levels;
}

// Levels of five lines or more whose figure one of the 36 before had, as it stands or turned over.
std::pair<int, int> CountComebacks(const std::vector<SurveyedLevel>& levels) {
  std::deque<std::pair<Figure, Figure>> recent;
  std::pair<int, int> comebacks;
  for (const SurveyedLevel& level : levels) {
    const Figure canonical = Canonical(level.figure);
    if (level.figure.size() >= kLargeFigure) {
      // Each level adds at most one to either count, however many recent figures match. Smaller
      // levels are not counted themselves, but they do take up room in the window.
      comebacks.first += std::ranges::count(recent, level.figure, &std::pair<Figure, Figure>::first) > 0;
      comebacks.second += std::ranges::count(recent, canonical, &std::pair<Figure, Figure>::second) > 0;
    }
    // Added after the comparison, so that a level never matches itself.
    recent.emplace_back(level.figure, canonical);
    if (recent.size() > kRecentLevels) recent.pop_front();
  }
  return comebacks;
}

// The fourth number has to be 0, as it is left when an equation has only three.
bool IsFact(const Equation& equation, int a, Operator op, int b, int result) {
  return equation.length == 3 && equation.numbers == std::array{a, b, result, 0} &&
         equation.operators[0] == op;
}

void PrintFacts(const std::vector<SurveyedLevel>& levels) {
  int lines = 0;
  int trite = 0;
  int resultOne = 0;
  std::array<int, 3> named{};
  std::map<std::array<int, Equation::kMaxLength>, int> facts;
  for (const SurveyedLevel& level : levels) {
    for (const Draft::Line& line : level.draft.lines) {
      const Equation& equation = line.equation;
      ++lines;
      trite += IsTrite(equation);
      resultOne += equation.numbers[equation.length - 1] == 1;
      named[0] += IsFact(equation, 2, Operator::Minus, 1, 1);
      named[1] += IsFact(equation, 4, Operator::Divide, 2, 2);
      named[2] += IsFact(equation, 2, Operator::Times, 2, 4);
      // Sorting puts the turned forms of a fact under one key: 2+3=5, 3+2=5 and 5-3=2 all become 0
      // 2 3 5. The signs are not part of the key, so 2+2=4 and 2*2=4 are one fact as well.
      auto numbers = equation.numbers;
      std::ranges::sort(numbers);
      ++facts[numbers];
    }
  }
  const auto commonest = std::ranges::max_element(facts, {}, [](const auto& fact) { return fact.second; });
  fmt::print(
      "  {} lines, {} distinct facts, the commonest ({}) {} times; trite {}: result 1 {}, 2-1=1 {}, "
      "4/2=2 {}, 2*2=4 {}\n",
      lines, facts.size(), fmt::join(commonest->first, " "), commonest->second, trite, resultOne, named[0],
      named[1], named[2]);
}

// The share of the tray's tiles that fit only one blank, by level type, or by band in the daily file.
void PrintLoneTiles(const std::vector<SurveyedLevel>& levels, int modeType) {
  struct Counts {
    int levels = 0;
    int tiles = 0;
    int lone = 0;
    int outsized = 0;
  };
  std::map<int, Counts> byGroup;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The index starts at 0, so levels 1 to 1000 are band 1 and level 1001 opens band 2.
    const int group =
        modeType == DailyModeType ? static_cast<int>(i) / kSurveyedBandSize + 1 : levels[i].levelType;
    Counts& counts = byGroup[group];
    std::vector<int> tray;
    for (const Draft::Number& number : levels[i].draft.numbers) {
      if (number.isBlank) tray.push_back(number.value);
    }
    std::ranges::sort(tray, std::greater());
    ++counts.levels;
    counts.tiles += static_cast<int>(tray.size());
    counts.lone += CountLoneTiles(levels[i].draft);
    // The tray is sorted from the largest down, so two tiles decide: 45 beside 20 is outsized, 40
    // beside 20 is not. A tray of one tile has nothing to compare with and is left out.
    counts.outsized += tray.size() > 1 && tray[0] > kOutsized * tray[1];
  }
  for (const auto& [group, counts] : byGroup) {
    fmt::print(
        "  {} {}: {:.1f}% of {} tiles fit only one blank; {} of {} trays have a tile over {} times "
        "any other\n",
        modeType == DailyModeType ? "band" : "type", group, 100.0 * counts.lone / counts.tiles, counts.tiles,
        counts.outsized, counts.levels, kOutsized);
  }
}

}  // namespace

bool PrintSurvey(const std::filesystem::path& root) {
  constexpr std::array<std::pair<int, std::string_view>, 4> kFiles{{{RelaxModeType, "mainlevel"},
                                                                    {ExpertModeType, "mainlevel"},
                                                                    {DailyModeType, "dailylevel"},
                                                                    {BattleModeType, "battlelevel"}}};
  for (const auto& [modeType, bundle] : kFiles) {
    const auto path = root / bundle / fmt::format("levelconfig{}.txt", modeType);
    const auto levels = ReadSurveyedFile(path);
    // The figures of the files before this one have been printed by then.
    if (!levels) return false;
    const auto [exact, turned] = CountComebacks(*levels);
    fmt::print(
        "{}: {} levels; figures of {}+ lines back within {} levels: {} as they stand, {} turned or not\n",
        modeType, levels->size(), kLargeFigure, kRecentLevels, exact, turned);
    PrintFacts(*levels);
    PrintLoneTiles(*levels, modeType);
  }
  return true;
}

}  // namespace sumweave::levelgen
