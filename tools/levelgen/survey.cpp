#include "levelgen/survey.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/split_util.h"
#include "levelgen/blanking.h"
#include "levelgen/equation_book.h"
#include "puzzle/game_const.h"

namespace sumweave::levelgen {
namespace {

using namespace GameConst;

constexpr std::size_t kRecentLevels = 36;
constexpr std::size_t kLargeFigure = 5;  // lines
constexpr int kDailyBandSize = 1000;
constexpr int kOutsized = 2;  // times the next largest tile

struct Level {
  int levelType = 0;
  Figure figure;
  Draft draft{Figure{}};
};

struct Cell {
  int value = 0;
  bool isBlank = false;
};

// The numbers and operators of a formula such as 12?/4?+13?=16?.
std::optional<std::pair<std::vector<Cell>, Equation>> ReadFormula(std::string_view formula) {
  std::vector<Cell> cells;
  Equation equation;
  int number = 0;
  for (const char c : std::string(formula) + '=') {
    if (c >= '0' && c <= '9') {
      number = number * 10 + (c - '0');
      continue;
    }
    if (number != 0) {
      if (std::ssize(cells) == Equation::kMaxLength) return std::nullopt;
      equation.numbers[cells.size()] = number;
      cells.push_back({number, c == '?'});
    }
    number = 0;
    constexpr std::string_view kOperators = "+-*/";
    if (const auto op = kOperators.find(c); op != std::string_view::npos) {
      if (cells.empty() || std::ssize(cells) > Equation::kMaxLength - 2) return std::nullopt;
      equation.operators[cells.size() - 1] = static_cast<Operator>(op);
    }
  }
  equation.length = static_cast<int>(cells.size());
  if (equation.length < 3 || !equation.Holds()) return std::nullopt;
  return std::pair(std::move(cells), equation);
}

// A level string as the generator would have drafted it.
std::optional<Level> ReadLevel(const std::string& text) {
  const auto parts = SplitUtil::Split(text, SplitChar::Level3);
  if (parts.size() != 4) return std::nullopt;
  const auto levelType = ParseInt(parts[2]);
  if (!levelType) return std::nullopt;

  struct Written {
    int x, y;
    bool isDown;
    std::vector<Cell> cells;
    Equation equation;
  };
  std::vector<Written> lines;
  int top = 0;
  for (const std::string& line : SplitUtil::Split(parts[3], SplitChar::Level2)) {
    const auto fields = SplitUtil::Split(line, SplitChar::Level1);
    if (fields.size() != 4) return std::nullopt;
    const auto x = ParseInt(fields[0]);
    const auto y = ParseInt(fields[1]);
    const auto direction = ParseInt(fields[2]);
    auto formula = ReadFormula(fields[3]);
    if (!x || !y || !direction || !formula) return std::nullopt;
    lines.push_back({*x, *y, *direction == static_cast<int>(Direction::Down), std::move(formula->first),
                     formula->second});
    top = std::max(top, *y);
  }

  Level level{*levelType};
  for (const Written& line : lines)
    level.figure.push_back({line.isDown, {(line.x - 1) / 2, (top - line.y) / 2}, line.equation.length});
  level.draft = Draft(level.figure);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Draft::Line& line = level.draft.lines[i];
    line.equation = lines[i].equation;
    for (int place = 0; place < line.stroke.length; ++place) {
      Draft::Number& number = level.draft.numbers[line.numbers[place]];
      number.value = lines[i].cells[place].value;
      number.isBlank = number.isBlank || lines[i].cells[place].isBlank;
    }
  }
  std::ranges::sort(level.figure);
  return level;
}

std::optional<std::vector<Level>> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<Level> levels;
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    auto level = ReadLevel(line);
    if (!level) return std::nullopt;
    levels.push_back(std::move(*level));
  }
  return levels;
}

// Levels of five lines or more whose figure one of the 36 before had, as it stands or turned over.
std::pair<int, int> CountComebacks(const std::vector<Level>& levels) {
  std::deque<std::pair<Figure, Figure>> recent;
  std::pair<int, int> comebacks;
  for (const Level& level : levels) {
    const Figure canonical = Canonical(level.figure);
    if (level.figure.size() >= kLargeFigure) {
      comebacks.first += std::ranges::count(recent, level.figure, &std::pair<Figure, Figure>::first) > 0;
      comebacks.second += std::ranges::count(recent, canonical, &std::pair<Figure, Figure>::second) > 0;
    }
    recent.emplace_back(level.figure, canonical);
    if (recent.size() > kRecentLevels) recent.pop_front();
  }
  return comebacks;
}

bool Is(const Equation& equation, int a, Operator op, int b, int result) {
  return equation.length == 3 && equation.numbers == std::array{a, b, result, 0} &&
         equation.operators[0] == op;
}

void PrintFacts(const std::vector<Level>& levels) {
  int lines = 0;
  int trite = 0;
  int resultOne = 0;
  std::array<int, 3> named{};
  std::map<std::array<int, Equation::kMaxLength>, int> facts;
  for (const Level& level : levels) {
    for (const Draft::Line& line : level.draft.lines) {
      const Equation& equation = line.equation;
      ++lines;
      trite += IsTrite(equation);
      resultOne += equation.numbers[equation.length - 1] == 1;
      named[0] += Is(equation, 2, Operator::Minus, 1, 1);
      named[1] += Is(equation, 4, Operator::Divide, 2, 2);
      named[2] += Is(equation, 2, Operator::Times, 2, 4);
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
void PrintLoneTiles(const std::vector<Level>& levels, int modeType) {
  struct Counts {
    int levels = 0;
    int tiles = 0;
    int lone = 0;
    int outsized = 0;
  };
  std::map<int, Counts> byGroup;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int group =
        modeType == DailyModeType ? static_cast<int>(i) / kDailyBandSize + 1 : levels[i].levelType;
    Counts& counts = byGroup[group];
    std::vector<int> tray;
    for (const Draft::Number& number : levels[i].draft.numbers) {
      if (number.isBlank) tray.push_back(number.value);
    }
    std::ranges::sort(tray, std::greater());
    ++counts.levels;
    counts.tiles += static_cast<int>(tray.size());
    counts.lone += CountLoneTiles(levels[i].draft);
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
    const auto levels = ReadFile(path);
    if (!levels) {
      fmt::print(stderr, "Cannot read the levels of {}.\n", path.string());
      return false;
    }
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
