/*
 * Lists the equations worth asking within the arithmetic's limits, then draws from them at random
 * to fit a pattern of known numbers. The constructor runs through the left sides, and Consider
 * works out each result and files what passes the filters on pages by length, place, number and
 * leading operator. Draw picks an operator by weight and searches only the shortest page that the
 * pattern leads to.
 */
#include "levelgen/equation_book.h"

#include <algorithm>

namespace sumweave::levelgen {
namespace {

constexpr std::array kOperators{Operator::Plus, Operator::Minus, Operator::Times, Operator::Divide};
constexpr int kMaxSmallFactor = 5;
constexpr int kMaxAddedNumber = 99;
// Two steps are work enough without large parts to carry.
constexpr int kMaxLongAddend = 20;

bool IsMental(const Step& step, const Arithmetic& arithmetic, int maxAddend) {
  const auto result = step.Result();
  // Applied to each step, this also keeps the result halfway through a long equation between 1 and
  // maxNumber.
  if (!result || *result < 1 || *result > arithmetic.maxNumber) return false;
  if (arithmetic.operatorWeights[static_cast<int>(step.op)] == 0) return false;

  // A difference is as hard as the sum that it undoes, and a quotient as the product.
  const bool isInverse = step.op == Operator::Minus || step.op == Operator::Divide;
  // 12 - 5 = 7 is judged by 5 and 7, as 5 + 7 would be, and 56 / 8 = 7 by 7 and 8.
  const auto [small, large] = std::minmax({step.right, isInverse ? *result : step.left});
  // Only the smaller part is held to maxAddend: with a limit of 20, 60 + 5 passes and 60 + 25
  // doesn't.
  if (!BindsTightly(step.op)) return small <= maxAddend && step.right <= kMaxAddedNumber;
  // A factor of 1 is refused. Beside a factor of 2 to 5 the other may reach maxLargeFactor; from 6
  // on it may reach only maxFactor.
  return small > 1 && large <= (small <= kMaxSmallFactor ? arithmetic.maxLargeFactor : arithmetic.maxFactor);
}

bool IsWorthAsking(const Equation& equation, const Arithmetic& arithmetic) {
  if (!equation.IsLong()) return IsMental(equation.FirstStep(), arithmetic, arithmetic.maxAddend);
  if (equation.NeedsPrecedence() && !arithmetic.hasPrecedence) return false;

  // Equal numbers tend to cancel out, as in 7 + 5 - 5 = 7.
  auto numbers = equation.numbers;
  // The result is sorted in with the rest, so it may not repeat a number of the left side either.
  std::ranges::sort(numbers);
  if (std::ranges::adjacent_find(numbers) != numbers.end()) return false;

  const int maxAddend = std::min(arithmetic.maxAddend, kMaxLongAddend);
  const Step first = equation.FirstStep();
  // The first step is checked first, since the second needs its result to exist.
  return IsMental(first, arithmetic, maxAddend) &&
         IsMental(equation.SecondStep(*first.Result()), arithmetic, maxAddend);
}

// The operator that gives an equation its character: a product or quotient if it has one.
Operator LeadingOperator(const Equation& equation) {
  // 8 + 3 * 4 and 3 * 4 + 8 both count as products; 8 + 3 - 4 counts as a sum, by its first
  // operator.
  const bool isSecond = equation.IsLong() && BindsTightly(equation.operators[1]);
  return equation.operators[isSecond ? 1 : 0];
}

bool Fits(const Equation& equation, const EquationBook::Pattern& pattern) {
  // A 0 in the pattern leaves its place open. The unused fourth place of a short equation holds 0,
  // so the pattern must have 0 there too.
  return std::ranges::equal(pattern, equation.numbers,
                            [](int wanted, int number) { return wanted == 0 || wanted == number; });
}

}  // namespace

// The index of the first page past the greatest length is the number of pages. PageIndex reads
// m_Arithmetic, which therefore has to be initialised before m_Pages.
EquationBook::EquationBook(const Arithmetic& arithmetic)
    : m_Arithmetic(arithmetic), m_Pages(PageIndex(Equation::kMaxLength + 1, 0, 0, Operator::Plus)) {
  for (const Operator first : kOperators) {
    for (int a = 1; a <= arithmetic.maxNumber; ++a) {
      for (int b = 1; b <= arithmetic.maxNumber; ++b) {
        Consider({3, {a, b}, {first}});
        // Long equations multiply the work: with a maxNumber of 100 they add 4 * 4 * 100 * 100 *
        // 100 = 16 million left sides.
        if (arithmetic.longPercent == 0) continue;
        for (const Operator second : kOperators) {
          for (int c = 1; c <= arithmetic.maxNumber; ++c) Consider({4, {a, b, c}, {first, second}});
        }
      }
    }
  }
}

std::optional<Equation> EquationBook::Draw(int length, const Pattern& pattern, Dice& dice) const {
  auto weights = m_Arithmetic.operatorWeights;
  while (std::ranges::any_of(weights, std::identity())) {
    const int index = dice.Weighted(weights);
    if (const auto equation = DrawWith(kOperators[index], length, pattern, dice)) return equation;
    // An operator with no fitting equation drops out, so the loop ends after at most one try for
    // each.
    weights[index] = 0;
  }
  return std::nullopt;
}

// Takes an equation that still lacks its result.
void EquationBook::Consider(Equation equation) {
  const auto result = equation.LeftSide();
  if (!result || *result < 1 || *result > m_Arithmetic.maxNumber) return;
  equation.numbers[equation.length - 1] = *result;
  if (!IsWorthAsking(equation, m_Arithmetic)) return;

  const Operator op = LeadingOperator(equation);
  // Numbers in an equation are at least 1, which leaves number 0 at place 0 free for the page of
  // all equations with this length and operator.
  m_Pages[PageIndex(equation.length, 0, 0, op)].push_back(equation);
  for (int place = 0; place < equation.length; ++place) {
    m_Pages[PageIndex(equation.length, place, equation.numbers[place], op)].push_back(equation);
  }
}

std::size_t EquationBook::PageIndex(int length, int place, int number, Operator op) const {
  const int slot = length * Equation::kMaxLength + place;
  // With a maxNumber of 99, length 3, place 1, number 7 and Times give slot 13 and page (13 * 100
  // + 7) * 4 + 2 = 5230.
  return (slot * (m_Arithmetic.maxNumber + 1) + number) * kOperatorCount + static_cast<int>(op);
}

std::optional<Equation> EquationBook::DrawWith(Operator op, int length, const Pattern& pattern,
                                               Dice& dice) const {
  const Page* shortest = &m_Pages[PageIndex(length, 0, 0, op)];
  for (int place = 0; place < length; ++place) {
    const Page& page = m_Pages[PageIndex(length, place, pattern[place], op)];
    // An equation that fits is on the page of every known number, so the shortest of these pages
    // is enough to search.
    if (pattern[place] != 0 && page.size() < shortest->size()) shortest = &page;
  }
  if (shortest->empty()) return std::nullopt;
  // A random guess that fits is as fair a draw as one from the filtered list, and it saves copying
  // the page.
  if (const Equation& guess = dice.Pick(*shortest); Fits(guess, pattern)) return guess;

  Page fitting;
  std::ranges::copy_if(*shortest, std::back_inserter(fitting),
                       [&](const Equation& equation) { return Fits(equation, pattern); });
  return fitting.empty() ? std::nullopt : std::optional(dice.Pick(fitting));
}

}  // namespace sumweave::levelgen
