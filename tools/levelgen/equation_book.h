#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "levelgen/dice.h"
#include "levelgen/equation.h"

namespace sumweave::levelgen {

// What a player of some grade is asked to do in their head.
struct Arithmetic {
  int maxNumber = 0;
  int maxAddend = 0;       // for the smaller part of a sum or difference
  int maxFactor = 0;       // the times table
  int maxLargeFactor = 0;  // beyond the table, against a factor of five at most
  std::array<int, kOperatorCount> operatorWeights{};
  Interval productPercent;  // the share of a level's operators that multiply or divide
  int longPercent = 0;      // equations with two operators
  bool hasPrecedence = false;

  auto operator<=>(const Arithmetic&) const = default;
};

// A fact known by heart, which gives nothing to think about: its result is 1, or none of its numbers is
// above 4 (2 - 1 = 1, 4 / 2 = 2, 2 * 2 = 4, 1 + 2 = 3). A few help a board open; many make it dull.
constexpr bool IsTrite(const Equation& equation) {
  constexpr int kLargestTrite = 4;
  const auto numbers = std::span(equation.numbers).first(equation.length);
  return numbers.back() == 1 ||
         std::ranges::all_of(numbers, [](int number) { return number <= kLargestTrite; });
}

// The equations that suit an arithmetic, looked up by the numbers that a figure has fixed already.
class EquationBook {
 public:
  // By place in the equation; 0 where any number will do.
  using Pattern = std::array<int, Equation::kMaxLength>;

  explicit EquationBook(const Arithmetic& arithmetic);

  const Arithmetic& Rules() const { return m_Arithmetic; }

  // An equation that fits the pattern, if there is one. The operator is drawn first, or else sums,
  // of which there are far more, would crowd out products.
  std::optional<Equation> Draw(int length, const Pattern& pattern, Dice& dice) const;

 private:
  using Page = std::vector<Equation>;

  void Consider(Equation equation);
  std::size_t PageIndex(int length, int place, int number, Operator op) const;
  std::optional<Equation> DrawWith(Operator op, int length, const Pattern& pattern, Dice& dice) const;

  Arithmetic m_Arithmetic;
  // An equation is listed under each of its numbers, and under 0 in its first place.
  std::vector<Page> m_Pages;
};

}  // namespace sumweave::levelgen
