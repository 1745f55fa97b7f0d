/*
 * Plays a draft through by forced moves alone and adds up what the searching cost. The constructor
 * opens the blanks, which builds the tray and the count of open places in each line. Run then
 * alternates FillLastBlanks with SearchPairs and Fill until no tile is left or nothing is forced.
 * Open and Fill must change the tray, the tile count, the open flags and the line counts together,
 * since the searches read them all.
 */
#include "levelgen/solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace sumweave::levelgen {
namespace {

// A set of the tray's distinct values, by their places in it.
using Choices = std::uint64_t;
// Bit i stands for m_Tray[i], so the tray can have at most 64 distinct values. With all bits set,
// a mask leaves whatever it is intersected with unchanged.
constexpr Choices kAnyChoice = ~Choices{0};

struct Stack {
  int value = 0;
  int count = 0;
};

struct Deduction {
  int number = 0;
  bool needsCrossing = false;
};

class Solver {
 public:
  explicit Solver(const Draft& draft)
      : m_Draft(draft), m_IsOpen(draft.numbers.size()), m_OpenInLine(draft.lines.size()) {
    for (std::size_t i = 0; i < draft.numbers.size(); ++i) {
      if (draft.numbers[i].isBlank) Open(static_cast<int>(i));
    }
  }

  std::optional<int> Run() {
    int effort = 0;
    for (FillLastBlanks(); m_TilesLeft > 0; FillLastBlanks()) {
      const auto deduction = SearchPairs();
      if (!deduction) return std::nullopt;
      // The tile about to be placed still counts: with 5 left, one line costs 5 and a crossing 7,
      // rounded down.
      effort += deduction->needsCrossing ? m_TilesLeft * 3 / 2 : m_TilesLeft;
      Fill(deduction->number);
    }
    return effort;
  }

 private:
  void Open(int index) {
    const Draft::Number& number = m_Draft.numbers[index];
    auto stack = std::ranges::find(m_Tray, number.value, &Stack::value);
    if (stack == m_Tray.end()) stack = m_Tray.insert(stack, {number.value});
    ++stack->count;
    ++m_TilesLeft;
    m_IsOpen[index] = true;
    for (const int line : number.lines) ++m_OpenInLine[line];
  }

  // Whatever is forced agrees with the known solution, so the value need not be worked out.
  void Fill(int index) {
    const Draft::Number& number = m_Draft.numbers[index];
    const auto stack = std::ranges::find(m_Tray, number.value, &Stack::value);
    // Erasing a used-up value shifts the places after it, so a Choices mask holds only until the
    // next Fill.
    if (--stack->count == 0) m_Tray.erase(stack);
    --m_TilesLeft;
    m_IsOpen[index] = false;
    for (const int line : number.lines) --m_OpenInLine[line];
  }

  // There is no end check: m_OpenInLine must already have shown that an open place is left at or
  // after `from`.
  int NextOpenPlace(const Draft::Line& line, int from) const {
    while (!m_IsOpen[line.numbers[from]]) ++from;
    return from;
  }

  void FillLastBlanks() {
    // Filling a blank can leave a crossing line with just one, so the search starts over each
    // time.
    for (auto at = std::ranges::find(m_OpenInLine, 1); at != m_OpenInLine.end();
         at = std::ranges::find(m_OpenInLine, 1)) {
      const Draft::Line& line = m_Draft.lines[at - m_OpenInLine.begin()];
      Fill(line.numbers[NextOpenPlace(line, 0)]);
    }
  }

  // The values that each of two places has in some true filling.
  std::array<Choices, 2> TryPairs(Equation equation, std::array<int, 2> places) const {
    std::array<Choices, 2> choices{};
    for (std::size_t a = 0; a < m_Tray.size(); ++a) {
      equation.numbers[places[0]] = m_Tray[a].value;
      for (std::size_t b = 0; b < m_Tray.size(); ++b) {
        equation.numbers[places[1]] = m_Tray[b].value;
        // One tile cannot serve both places: with a single 3 in the tray, 3 + 3 = 6 does not
        // count.
        if ((a == b && m_Tray[a].count < 2) || !equation.Holds()) continue;
        choices[0] |= Choices{1} << a;
        choices[1] |= Choices{1} << b;
      }
    }
    return choices;
  }

  std::optional<Deduction> SearchPairs() const {
    std::vector<Choices> common(m_Draft.numbers.size(), kAnyChoice);
    for (std::size_t i = 0; i < m_Draft.lines.size(); ++i) {
      if (m_OpenInLine[i] != 2) continue;
      const Draft::Line& line = m_Draft.lines[i];
      const int first = NextOpenPlace(line, 0);
      const std::array places{first, NextOpenPlace(line, first + 1)};
      const auto choices = TryPairs(line.equation, places);
      for (const int side : {0, 1}) {
        const int number = line.numbers[places[side]];
        if (std::has_single_bit(choices[side])) return Deduction{number, false};
        common[number] &= choices[side];
      }
    }
    // No line settled a blank alone, so a single bit here comes from crossing lines: 0110 and 0011
    // leave 0010. Blanks on no searched line keep all 64 bits and are passed over.
    const auto forced = std::ranges::find_if(common, std::has_single_bit<Choices>);
    if (forced == common.end()) return std::nullopt;
    return Deduction{static_cast<int>(forced - common.begin()), true};
  }

  const Draft& m_Draft;
  std::vector<bool> m_IsOpen;
  std::vector<int> m_OpenInLine;
  std::vector<Stack> m_Tray;
  int m_TilesLeft = 0;
};

}  // namespace

std::optional<int> MeasureEffort(const Draft& draft) { return Solver(draft).Run(); }

}  // namespace sumweave::levelgen
