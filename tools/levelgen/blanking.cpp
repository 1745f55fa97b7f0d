#include "levelgen/blanking.h"

#include <algorithm>

#include "levelgen/solver.h"

namespace sumweave::levelgen {
namespace {

// A blank on a crossing carries the player from one line into the next, which is the joy of the puzzle.
constexpr int kCrossingWeight = 4;
constexpr int kLinesPerBareLine = 5;

std::vector<Draft::Number*> DrawOrder(Draft& draft, Dice& dice) {
  std::vector<int> weights;
  for (const Draft::Number& number : draft.numbers)
    weights.push_back(number.lines.size() > 1 ? kCrossingWeight : 1);
  std::vector<Draft::Number*> order;
  while (order.size() < weights.size()) {
    const int index = dice.Weighted(weights);
    weights[index] = 0;
    order.push_back(&draft.numbers[index]);
  }
  return order;
}

int CountLinesWith(const Draft& draft, int blanks) {
  return static_cast<int>(std::ranges::count_if(
      draft.lines, [&](const Draft::Line& line) { return draft.CountBlanks(line) == blanks; }));
}

bool IsOnLineWithoutBlank(const Draft& draft, const Draft::Number& number) {
  return std::ranges::any_of(number.lines,
                             [&](int line) { return draft.CountBlanks(draft.lines[line]) == 0; });
}

// A line of nothing but blanks gives the eye no hold, and more than a few make a board look hopeless.
bool HasTooManyBareLines(const Draft& draft) {
  const auto isBare = [&](const Draft::Line& line) { return draft.CountBlanks(line) == line.stroke.length; };
  return std::ranges::count_if(draft.lines, isBare) * kLinesPerBareLine > std::ssize(draft.lines);
}

// Hides the number only if the level can still be solved, and without growing too hard.
bool TryHide(Draft& draft, Draft::Number& number, const Recipe& recipe) {
  number.isBlank = true;
  const auto effort = HasTooManyBareLines(draft) ? std::nullopt : MeasureEffort(draft);
  number.isBlank = effort && *effort <= recipe.effort.max;
  return number.isBlank;
}

}  // namespace

bool ChooseBlanks(Draft& draft, int tileCount, const Recipe& recipe, Dice& dice) {
  for (Draft::Number& number : draft.numbers) number.isBlank = false;
  const auto order = DrawOrder(draft, dice);

  int tiles = 0;
  for (Draft::Number* number : order) {
    if (tiles < tileCount && IsOnLineWithoutBlank(draft, *number)) tiles += TryHide(draft, *number, recipe);
  }
  for (Draft::Number* number : order) {
    if (tiles < tileCount && !number->isBlank) tiles += TryHide(draft, *number, recipe);
  }
  return tiles == tileCount && CountLinesWith(draft, 0) == 0 &&
         recipe.openings.Contains(CountLinesWith(draft, 1)) && MeasureEffort(draft) >= recipe.effort.min;
}

}  // namespace sumweave::levelgen
