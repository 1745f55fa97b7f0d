// How a player works a board out, technique by technique, from the easiest.
//
// Every tile of the tray goes onto exactly one blank, so the tray is both the answer and the clue. The grader
// places one tile at a time, always by the easiest technique that finds a place for one, and forgets
// everything it worked out before: a player holds no pencil marks, and once a tile lies on the board the
// picture changes anyway. In the boards below, [ ] is a blank.
//
// 1. A lone blank. A line with one blank left says what goes there.
//
//        3 + [ ] = 8                tray: 5
//
// 2. A line. A line with several blanks is tried against the tray, and sometimes only one filling works.
//    Across, 2 and 4 in the first blank leave no tile for the second, so the first blank is 9. Down, too,
//    only 4 / 2 = 2 works.
//
//        [ ] - [ ] = 5              tray: 2 4 9
//               /
//              [ ]
//               =
//               2
//
// 3. A crossing. No single line decides, but two lines through one blank do: across, the blank top left is
//    3 or 6; down, it is 3 or 5. Only 3 is both.
//
//        [ ] + [ ] = 9              tray: 3 5 6
//         +
//        [ ]
//         =
//         8
//
//    The tray decides in the same way when a value fits only as many blanks as it has tiles: those blanks
//    must take them. Below, across, the first blank is 9 or 3 and the second 3 or 1; down, 3 or 1 and then
//    1 or 3. Every blank keeps two values, but only the top left takes the 9.
//
//        [ ] / [ ] = 3              tray: 1 3 9
//               +
//              [ ]
//               =
//               4
//
// 4. Candidates carried. What one line leaves possible for its blanks is carried into the lines that cross
//    them and narrows what those leave, and so on, until a blank has one value left or a value fits only
//    as many blanks as it has tiles. Below, once the 9 is placed, the bottom line leaves its first blank 1,
//    7, 13 or 19, and the line down to it 7, 13 or 19. Carried back into the bottom line, that leaves its
//    last blank 1, 7 or 13, not 19; and the line on the left wants no 19 either. So the one 19 of the tray
//    fits only the first blank of the bottom line.
//
//                [ ]
//                 +
//        [ ]  -   3   =   6         tray: 1 4 7 9 13 19
//                 =       +
//                [ ]     [ ]
//                         =
//                20   -  [ ]  =  [ ]
//
// 5. A trial. Suppose a blank holds one of its candidates and carry that on: if some blank is left with no
//    value, or a value is wanted on more blanks than it has tiles, the supposition was wrong. When all but
//    one candidate fall like that, the last one is the blank's. Below, once the 1 is placed, the blank where
//    the two lines on the left meet is 12 or 14. Were it 12, the line across would want a 5 beside it, the
//    line down would put a 3 under it, and the 14 left for the bottom line would want the one 5 as well.
//    So it is 14.
//
//                                [ ]
//                                 +
//                [ ]  +  [ ]  =  17        tray: 1 3 3 5 12 14
//                 -               =
//                [ ]             18
//                 =
//        [ ]  -   9   =  [ ]
//
// The work of a board counts the values tried in blanks on the way: a lone blank costs one, and every other
// placement costs every value tried in a blank while looking for it, from the sweep over the lines with
// several blanks up to the technique that found it.

#include "levelgen/grader.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace sumweave::levelgen {
namespace {

// A set of the tray's distinct values, by their places in it.
using Choices = std::uint64_t;
constexpr int kMostChoices = 63;

// Per place in a line.
using LineChoices = std::array<Choices, Equation::kMaxLength>;

// The number at `place` (0 or 1) of "x op y = z" that makes it hold; absent when no whole number does.
std::optional<int> WorkOutShort(Operator op, int x, int y, int z, int place) {
  const int other = place == 0 ? y : x;
  switch (op) {
    case Operator::Plus: return z - other;
    case Operator::Minus: return place == 0 ? z + y : x - z;
    case Operator::Times: return other != 0 && z % other == 0 ? std::optional(z / other) : std::nullopt;
    case Operator::Divide: break;
  }
  if (place == 0) return z * y;
  return z != 0 && x % z == 0 ? std::optional(x / z) : std::nullopt;
}

// The number at `place` that makes the equation hold, worked out from the others as a player would rather
// than tried; absent when no whole number does.
std::optional<int> WorkOut(const Equation& equation, int place) {
  const auto& [a, b, c, d] = equation.numbers;
  const auto [first, second] = std::pair(equation.operators[0], equation.operators[1]);
  if (place == equation.length - 1) return equation.LeftSide();
  if (!equation.IsLong()) return WorkOutShort(first, a, b, c, place);
  if (equation.NeedsPrecedence()) {
    // a + (b * c) = d
    if (place == 0) {
      const auto product = Step{b, second, c}.Result();
      return product ? WorkOutShort(first, a, *product, d, 0) : std::nullopt;
    }
    const auto product = WorkOutShort(first, a, 0, d, 1);
    return product ? WorkOutShort(second, b, c, *product, place - 1) : std::nullopt;
  }
  // (a + b) * c = d
  if (place == 2) {
    const auto part = Step{a, first, b}.Result();
    return part ? WorkOutShort(second, *part, c, d, 1) : std::nullopt;
  }
  const auto part = WorkOutShort(second, 0, c, d, 0);
  return part ? WorkOutShort(first, a, b, *part, place) : std::nullopt;
}

struct Stack {
  int value = 0;
  int count = 0;
};

struct Find {
  int number = 0;
  Technique technique = Technique::LoneBlank;
};

constexpr Choices Bit(int index) { return Choices{1} << index; }

class Grader {
 public:
  Grader(const Puzzle& puzzle, GradeLimit limit)
      : m_Puzzle(puzzle),
        m_Limit(limit.deepest),
        m_WorkLimit(limit.work),
        m_IsOpen(puzzle.numbers.size()),
        m_OpenInLine(puzzle.lines.size()),
        m_LinesOf(puzzle.numbers.size()) {
    for (std::size_t i = 0; i < puzzle.lines.size(); ++i) {
      const Puzzle::Line& line = puzzle.lines[i];
      for (int place = 0; place < line.equation.length; ++place)
        m_LinesOf[line.numbers[place]].push_back(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < puzzle.numbers.size(); ++i) {
      if (puzzle.numbers[i].isBlank) Open(static_cast<int>(i));
    }
  }

  std::optional<Grade> Run() {
    for (int left = m_TilesLeft; left > 0; --left) {
      if (std::ssize(m_Tray) > kMostChoices) return std::nullopt;
      const auto find = Next();
      if (!find || m_Grade.work > m_WorkLimit) return std::nullopt;
      ++m_Grade.placements[static_cast<int>(find->technique)];
      Fill(find->number);
    }
    return m_Grade;
  }

 private:
  void Open(int index) {
    const int value = m_Puzzle.numbers[index].value;
    auto stack = std::ranges::lower_bound(m_Tray, value, {}, &Stack::value);
    if (stack == m_Tray.end() || stack->value != value) stack = m_Tray.insert(stack, {value});
    ++stack->count;
    ++m_TilesLeft;
    m_IsOpen[index] = true;
    for (const int line : LinesThrough(index)) ++m_OpenInLine[line];
  }

  void Fill(int index) {
    const auto stack = std::ranges::lower_bound(m_Tray, m_Puzzle.numbers[index].value, {}, &Stack::value);
    if (--stack->count == 0) m_Tray.erase(stack);
    m_IsOpen[index] = false;
    for (const int line : LinesThrough(index)) --m_OpenInLine[line];
  }

  const std::vector<int>& LinesThrough(std::size_t number) const { return m_LinesOf[number]; }

  int StackOf(int value) const {
    const auto stack = std::ranges::lower_bound(m_Tray, value, {}, &Stack::value);
    return stack != m_Tray.end() && stack->value == value ? static_cast<int>(stack - m_Tray.begin()) : -1;
  }

  // The easiest place for a tile, and what finding it cost: the techniques above, in their order.
  std::optional<Find> Next() {
    // 1. A lone blank.
    for (std::size_t i = 0; i < m_Puzzle.lines.size(); ++i) {
      if (m_OpenInLine[i] != 1) continue;
      m_Grade.work += 1;
      const Puzzle::Line& line = m_Puzzle.lines[i];
      return Find{*std::ranges::find_if(line.numbers, [&](int number) { return m_IsOpen[number]; }),
                  Technique::LoneBlank};
    }

    // 2. A line. Every open blank now lies on lines with two blanks or more, each tried against the whole
    // tray; what each leaves for a blank is intersected on the way, for the crossings.
    std::vector<Choices> choices(m_Puzzle.numbers.size(), Bit(std::ssize(m_Tray)) - 1);
    std::vector<Choices> crossed = choices;
    for (std::size_t i = 0; i < m_Puzzle.lines.size() && m_Limit >= Technique::Line; ++i) {
      const auto lineChoices = TryLine(m_Puzzle.lines[i], choices);
      if (!lineChoices) return std::nullopt;
      for (int place = 0; place < m_Puzzle.lines[i].equation.length; ++place) {
        const int number = m_Puzzle.lines[i].numbers[place];
        if (m_IsOpen[number]) crossed[number] &= (*lineChoices)[place];
      }
      if (const auto find = SingleIn(m_Puzzle.lines[i], *lineChoices)) return Find{*find, Technique::Line};
    }
    if (m_Limit < Technique::Crossing) return std::nullopt;

    // 3. A crossing, or a value that fits as many blanks as it has tiles.
    for (std::size_t i = 0; i < crossed.size(); ++i)
      m_Grade.work += m_IsOpen[i] && LinesThrough(i).size() > 1;
    if (const auto find = SingleAmong(crossed)) return Find{*find, Technique::Crossing};
    if (m_Limit < Technique::Carried) return std::nullopt;

    // 4. Candidates carried.
    if (!Carry(crossed)) return std::nullopt;
    if (const auto find = SingleAmong(crossed)) return Find{*find, Technique::Carried};
    if (m_Limit < Technique::Trial) return std::nullopt;

    // 5. A trial of each candidate of each blank in turn; one that leads to a contradiction is struck.
    for (std::size_t number = 0; number < crossed.size(); ++number) {
      if (!m_IsOpen[number]) continue;
      for (Choices left = crossed[number]; left != 0; left &= left - 1) {
        auto supposed = crossed;
        supposed[number] = left & -left;
        if (!Carry(supposed)) crossed[number] &= ~(left & -left);
      }
      if (std::has_single_bit(crossed[number]) && IsAnswer(number, crossed[number]))
        return Find{static_cast<int>(number), Technique::Trial};
    }
    return std::nullopt;
  }

  // A deduction agrees with the answer unless the board has another solution.
  bool IsAnswer(std::size_t number, Choices choice) const {
    return m_Tray[std::countr_zero(choice)].value == m_Puzzle.numbers[number].value;
  }

  std::optional<int> SingleIn(const Puzzle::Line& line, const LineChoices& lineChoices) const {
    for (int place = 0; place < line.equation.length; ++place) {
      const int number = line.numbers[place];
      if (m_IsOpen[number] && std::has_single_bit(lineChoices[place]) && IsAnswer(number, lineChoices[place]))
        return number;
    }
    return std::nullopt;
  }

  // A blank with one value left, or a value with as many tiles as blanks that it fits.
  std::optional<int> SingleAmong(const std::vector<Choices>& choices) const {
    for (std::size_t number = 0; number < choices.size(); ++number) {
      if (m_IsOpen[number] && std::has_single_bit(choices[number]) && IsAnswer(number, choices[number]))
        return static_cast<int>(number);
    }
    for (std::size_t stack = 0; stack < m_Tray.size(); ++stack) {
      std::vector<int> fits;
      for (std::size_t number = 0; number < choices.size(); ++number) {
        if (m_IsOpen[number] && (choices[number] & Bit(stack)) != 0) fits.push_back(static_cast<int>(number));
      }
      if (std::ssize(fits) == m_Tray[stack].count && IsAnswer(fits.front(), Bit(stack))) return fits.front();
    }
    return std::nullopt;
  }

  // Narrows the choices line by line until nothing changes. False when they contradict each other.
  bool Carry(std::vector<Choices>& choices) {
    // Only a line through a blank whose choices have narrowed can say anything new.
    std::vector<bool> isDue(m_Puzzle.lines.size(), true);
    const auto narrow = [&](std::size_t number, Choices left) {
      choices[number] = left;
      for (const int line : LinesThrough(number)) isDue[line] = true;
    };
    for (bool isBusy = true; isBusy;) {
      isBusy = false;
      for (std::size_t i = 0; i < m_Puzzle.lines.size(); ++i) {
        if (!isDue[i]) continue;
        isDue[i] = false;
        isBusy = true;
        const Puzzle::Line& line = m_Puzzle.lines[i];
        const auto lineChoices = TryLine(line, choices);
        if (!lineChoices) return false;
        for (int place = 0; place < line.equation.length; ++place) {
          const int number = line.numbers[place];
          const Choices left = choices[number] & (*lineChoices)[place];
          if (m_IsOpen[number] && left != choices[number]) narrow(number, left);
        }
      }
      if (!KeepsToTheTray(choices, narrow)) return false;
    }
    return true;
  }

  // A value that as many blanks as it has tiles must take is no choice for the others.
  template <typename Narrow>
  bool KeepsToTheTray(const std::vector<Choices>& choices, const Narrow& narrow) const {
    for (std::size_t stack = 0; stack < m_Tray.size(); ++stack) {
      int settled = 0;
      for (std::size_t number = 0; number < choices.size(); ++number)
        settled += m_IsOpen[number] && choices[number] == Bit(stack);
      if (settled > m_Tray[stack].count) return false;
      if (settled < m_Tray[stack].count) continue;
      for (std::size_t number = 0; number < choices.size(); ++number) {
        if (!m_IsOpen[number] || choices[number] == Bit(stack) || (choices[number] & Bit(stack)) == 0)
          continue;
        if ((choices[number] & ~Bit(stack)) == 0) return false;
        narrow(number, choices[number] & ~Bit(stack));
      }
    }
    return true;
  }

  // The values that each open place of a line takes in some true filling from the tray. Absent when there
  // is none. Each value of the first blanks is tried, and the last blank is worked out from them; a player
  // tries a value and sees what the line leaves, so the work is the values tried, not their combinations.
  std::optional<LineChoices> TryLine(const Puzzle::Line& line, const std::vector<Choices>& choices) {
    Filling filling{line, choices};
    for (int place = 0; place < line.equation.length; ++place) {
      const int number = line.numbers[place];
      filling.equation.numbers[place] = m_Puzzle.numbers[number].value;
      if (m_IsOpen[number]) filling.open[filling.openCount++] = place;
    }
    if (filling.openCount == 0) return LineChoices{};
    // The result is the easiest to work out, and failing that the last blank.
    filling.worked = filling.open[--filling.openCount];
    int tried = 0;
    for (int i = 0; i < filling.openCount; ++i)
      tried += std::popcount(choices[line.numbers[filling.open[i]]]);
    m_Grade.work += std::max(tried, 1);
    Fill(filling, 0);
    if (filling.found[filling.worked] == 0) return std::nullopt;
    return filling.found;
  }

  struct Filling {
    const Puzzle::Line& line;
    const std::vector<Choices>& choices;
    Equation equation = line.equation;
    std::array<int, Equation::kMaxLength> open{};  // the places tried
    int openCount = 0;
    int worked = 0;                                 // the place worked out
    std::array<std::uint8_t, kMostChoices> uses{};  // by stack
    std::array<int, Equation::kMaxLength> stacks{};
    LineChoices found{};
  };

  void Fill(Filling& filling, int next) {
    if (next < filling.openCount) {
      const int place = filling.open[next];
      for (Choices left = filling.choices[filling.line.numbers[place]]; left != 0; left &= left - 1) {
        const int stack = std::countr_zero(left);
        if (filling.uses[stack] == m_Tray[stack].count) continue;
        ++filling.uses[stack];
        filling.stacks[place] = stack;
        filling.equation.numbers[place] = m_Tray[stack].value;
        Fill(filling, next + 1);
        --filling.uses[stack];
      }
      return;
    }

    const int place = filling.worked;
    const auto value = WorkOut(filling.equation, place);
    const int stack = value ? StackOf(*value) : -1;
    if (stack < 0 || (filling.choices[filling.line.numbers[place]] & Bit(stack)) == 0 ||
        filling.uses[stack] == m_Tray[stack].count)
      return;
    filling.equation.numbers[place] = *value;
    if (place != filling.equation.length - 1 && !filling.equation.Holds()) return;
    filling.found[place] |= Bit(stack);
    for (int i = 0; i < filling.openCount; ++i)
      filling.found[filling.open[i]] |= Bit(filling.stacks[filling.open[i]]);
  }

  const Puzzle& m_Puzzle;
  const Technique m_Limit;
  const int m_WorkLimit;
  std::vector<bool> m_IsOpen;
  std::vector<int> m_OpenInLine;
  std::vector<std::vector<int>> m_LinesOf;  // by number
  std::vector<Stack> m_Tray;                // by value
  int m_TilesLeft = 0;
  Grade m_Grade;
};

}  // namespace

Technique Grade::Hardest() const {
  int hardest = 0;
  for (int technique = 0; technique < kTechniqueCount; ++technique) {
    if (placements[technique] > 0) hardest = technique;
  }
  return static_cast<Technique>(hardest);
}

int Grade::Beyond(Technique technique) const {
  return AtLeast(technique) - placements[static_cast<int>(technique)];
}

int Grade::AtLeast(Technique technique) const {
  int count = 0;
  for (int i = static_cast<int>(technique); i < kTechniqueCount; ++i) count += placements[i];
  return count;
}

std::optional<Grade> GradePuzzle(const Puzzle& puzzle, GradeLimit limit) {
  return Grader(puzzle, limit).Run();
}

}  // namespace sumweave::levelgen
