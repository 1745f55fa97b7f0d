#include "levelgen/blanking.h"

#include <algorithm>
#include <limits>

#include "levelgen/aim.h"

namespace sumweave::levelgen {
namespace {

// A blank on a crossing carries the player from one line into the next, which is the joy of the puzzle.
constexpr int kCrossingWeight = 4;
constexpr int kLinesPerBareLine = 5;
constexpr int kTooFar = 1000;
constexpr int kTraysToCompare = 10;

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

// Hides the number only if the level can still be solved, and without growing harder than the aim.
bool TryHide(Draft& draft, Draft::Number& number, const Recipe& recipe) {
  number.isBlank = true;
  number.isBlank = !HasTooManyBareLines(draft) && GradeWithin(draft, recipe.aim);
  return number.isBlank;
}

// The tray's values, each with the number of its tiles that are still free.
struct FreeTiles {
  int value = 0;
  int count = 0;
};

// Whether the line's blanks from `place` on can take free tiles so that its equation holds.
bool CanCompleteLine(const Draft& draft, const Draft::Line& line, Equation& equation, int place,
                     std::vector<FreeTiles>& tray) {
  if (place == line.stroke.length) return equation.Holds();
  if (!draft.numbers[line.numbers[place]].isBlank || equation.numbers[place] != 0)
    return CanCompleteLine(draft, line, equation, place + 1, tray);
  for (FreeTiles& free : tray) {
    if (free.count == 0) continue;
    --free.count;
    equation.numbers[place] = free.value;
    const bool holds = CanCompleteLine(draft, line, equation, place + 1, tray);
    equation.numbers[place] = 0;
    ++free.count;
    if (holds) return true;
  }
  return false;
}

bool FitsBlank(const Draft& draft, int blank, FreeTiles& tile, std::vector<FreeTiles>& tray) {
  --tile.count;
  const bool fits = std::ranges::all_of(draft.numbers[blank].lines, [&](int index) {
    const Draft::Line& line = draft.lines[index];
    Equation equation = line.equation;
    for (int place = 0; place < line.stroke.length; ++place) {
      const Draft::Number& number = draft.numbers[line.numbers[place]];
      equation.numbers[place] = line.numbers[place] == blank ? tile.value : number.isBlank ? 0 : number.value;
    }
    return CanCompleteLine(draft, line, equation, 0, tray);
  });
  ++tile.count;
  return fits;
}

// One tile far larger than the rest is seen at a glance to be the result of the one product that can make it.
bool HasOutsizedTile(const Draft& draft) {
  constexpr int kOutsized = 2;  // times the next largest tile
  std::vector<int> tray;
  for (const Draft::Number& number : draft.numbers) {
    if (number.isBlank) tray.push_back(number.value);
  }
  std::ranges::partial_sort(tray, tray.begin() + std::min<std::size_t>(2, tray.size()), std::greater());
  return tray.size() > 1 && tray[0] > kOutsized * tray[1];
}

}  // namespace

int CountLoneTiles(const Draft& draft) {
  std::vector<FreeTiles> tray;
  for (const Draft::Number& number : draft.numbers) {
    if (!number.isBlank) continue;
    auto entry = std::ranges::find(tray, number.value, &FreeTiles::value);
    if (entry == tray.end()) entry = tray.insert(entry, {number.value});
    ++entry->count;
  }
  int lone = 0;
  for (FreeTiles& tile : tray) {
    int places = 0;
    for (int blank = 0; blank < std::ssize(draft.numbers) && places < 2; ++blank)
      places += draft.numbers[blank].isBlank && FitsBlank(draft, blank, tile, tray);
    lone += places == 1;
  }
  return lone;
}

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
  if (tiles != tileCount) return false;
  // Bare lines cannot be made up for; a line without a blank, or an opening too many or too few, can.
  const auto misfit = [&](const Draft& blanked) {
    const int openings = CountLinesWith(blanked, 1);
    if (HasTooManyBareLines(blanked)) return kTooFar;
    return CountLinesWith(blanked, 0) + std::max(recipe.openings.min - openings, 0) +
           std::max(openings - recipe.openings.max, 0);
  };
  return Deepen(draft, recipe.aim, misfit, dice);
}

bool ChooseBlanksSparingTheTray(Draft& draft, int tileCount, const Recipe& recipe, Dice& dice) {
  std::vector<bool> best;
  int leastGiven = std::numeric_limits<int>::max();
  for (int i = 0; i < kTraysToCompare && leastGiven > 0; ++i) {
    if (!ChooseBlanks(draft, tileCount, recipe, dice)) continue;
    const int given = CountLoneTiles(draft) + (HasOutsizedTile(draft) ? tileCount : 0);
    if (given < leastGiven) {
      leastGiven = given;
      best.clear();
      for (const Draft::Number& number : draft.numbers) best.push_back(number.isBlank);
    }
  }
  for (std::size_t i = 0; i < best.size(); ++i) draft.numbers[i].isBlank = best[i];
  return !best.empty();
}

}  // namespace sumweave::levelgen
