/*
 * Fills a draft's lines with equations by depth-first search with backtracking. Crossing lines
 * share entries in the draft's numbers, so writing one line fixes places in others, and a value of
 * 0 marks a place still open. ChooseNumbers runs the search and then judges the operator mix of
 * the filled draft. TriteFacts keeps the running tally behind the allowance: take Allowance before
 * a level, and Count the level afterwards.
 */
#include "levelgen/numbering.h"

#include <algorithm>

namespace sumweave::levelgen {
namespace {

constexpr int kTriesPerLine = 4;
// A search that has gone wrong early is better begun again than finished.
constexpr int kTriesPerDraft = 400;
constexpr int kLevelsPerTriteFact = 10;

int CountTriteFacts(const Draft& draft) {
  return static_cast<int>(std::ranges::count_if(draft.lines, [](const Draft::Line& line) {
    return line.equation.length != 0 && IsTrite(line.equation);
  }));
}

class Numbering {
 public:
  Numbering(Draft& draft, const EquationBook& book, int triteAllowance, Dice& dice)
      : m_Draft(draft), m_Book(book), m_TriteAllowance(triteAllowance), m_Dice(dice) {}

  bool Run() {
    Draft::Line* line = NextLine();
    if (!line) return true;

    EquationBook::Pattern pattern{};
    for (int place = 0; place < line->stroke.length; ++place) pattern[place] = ValueAt(*line, place);
    // The budget is shared by the whole recursion and rejected draws count too, so once it is
    // spent the open calls fail in turn and the search unwinds.
    for (int i = 0; i < kTriesPerLine && m_TriesLeft-- > 0; ++i) {
      const auto equation = m_Book.Draw(line->stroke.length, pattern, m_Dice);
      if (!equation) break;
      if (IsRepeat(*equation) || (IsTrite(*equation) && CountTriteFacts(m_Draft) >= m_TriteAllowance))
        continue;
      // OverusesNumber counts the values in the draft, so the equation has to be written before
      // that check.
      Write(*line, *equation, equation->numbers);
      if (!OverusesNumber(*line) && Run()) return true;
      // The pattern still holds the old values, with 0 for open places, so numbers fixed by
      // crossing lines survive the undo.
      Write(*line, {}, pattern);
    }
    return false;
  }

 private:
  int& ValueAt(const Draft::Line& line, int place) { return m_Draft.numbers[line.numbers[place]].value; }

  void Write(Draft::Line& line, const Equation& equation, const EquationBook::Pattern& values) {
    line.equation = equation;
    for (int place = 0; place < line.stroke.length; ++place) ValueAt(line, place) = values[place];
  }

  // The line with most of its numbers fixed, so that a dead end shows soon. Null when all are done.
  Draft::Line* NextLine() {
    Draft::Line* next = nullptr;
    int mostFixed = -1;
    for (Draft::Line& line : m_Draft.lines) {
      if (line.equation.length != 0) continue;
      int fixed = 0;
      for (int place = 0; place < line.stroke.length; ++place) fixed += ValueAt(line, place) != 0;
      if (fixed > mostFixed) {
        mostFixed = fixed;
        next = &line;
      }
    }
    return next;
  }

  // 3 + 4 = 7 and 7 - 3 = 4 are the same fact.
  bool IsRepeat(const Equation& equation) const {
    return std::ranges::any_of(m_Draft.lines, [&](const Draft::Line& line) {
      return std::ranges::is_permutation(line.equation.numbers, equation.numbers);
    });
  }

  bool OverusesNumber(const Draft::Line& line) const {
    // Below 10 lines a value may stand in 2 entries, with 10 to 19 lines in 3; an entry shared by
    // crossing lines counts once.
    const auto mostUses = 2 + std::ssize(m_Draft.lines) / 10;
    return std::ranges::any_of(line.numbers, [&](int index) {
      return std::ranges::count(m_Draft.numbers, m_Draft.numbers[index].value, &Draft::Number::value) >
             mostUses;
    });
  }

  Draft& m_Draft;
  const EquationBook& m_Book;
  int m_TriteAllowance = 0;
  Dice& m_Dice;
  int m_TriesLeft = kTriesPerDraft;
};

// Sums fit almost anywhere and products do not, so products have to be insisted on.
bool HasGoodMix(const Draft& draft, const Arithmetic& arithmetic) {
  std::array<int, kOperatorCount> uses{};
  int total = 0;
  for (const Draft::Line& line : draft.lines) {
    for (int i = 0; i < line.equation.length - 2; ++i, ++total)
      ++uses[static_cast<int>(line.equation.operators[i])];
  }
  const auto [plus, minus, times, divide] = uses;
  // Testing plus first also keeps a draft without operators from dividing by zero. 3 products or
  // quotients among 8 operators give 37, rounded down.
  return plus > 0 && minus > 0 && arithmetic.productPercent.Contains(100 * (times + divide) / total);
}

}  // namespace

// After a fact on level 1, 1 * 10 <= m_Levels first holds with ten levels booked, so level 11 is
// the next that may have one.
int TriteFacts::Allowance() const { return m_Facts * kLevelsPerTriteFact <= m_Levels ? 1 : 0; }

void TriteFacts::Count(const Draft& draft) {
  ++m_Levels;
  m_Facts += CountTriteFacts(draft);
}

bool ChooseNumbers(Draft& draft, const EquationBook& book, int triteAllowance, Dice& dice) {
  return Numbering(draft, book, triteAllowance, dice).Run() && HasGoodMix(draft, book.Rules());
}

}  // namespace sumweave::levelgen
