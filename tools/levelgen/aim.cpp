/*
 * Measures how far a draft is from the difficulty asked of it, and shifts its blanks to close the
 * gap. The draft is turned into a puzzle and graded within the aim's limits; what the grade lacks
 * and the caller's misfit add up to one distance, which Deepen brings down towards 0.
 */
#include "levelgen/aim.h"

#include <algorithm>
#include <limits>

namespace sumweave::levelgen {
namespace {

constexpr int kDeepeningSteps = 30;
constexpr int kWorkShortfallSteps = 8;

// In steps of an eighth of the least work asked for, so that every step towards it counts.
int WorkShortfall(int work, int least) {
  // Rounds up, so that even the smallest lack counts: with 100 as the least, work of 99 gives (8 +
  // 99) / 100 = 1, and work of 50 gives (400 + 99) / 100 = 4.
  return work >= least ? 0 : ((least - work) * kWorkShortfallSteps + least - 1) / least;
}

}  // namespace

Puzzle PuzzleOf(const Draft& draft) {
  Puzzle puzzle;
  // Keeps the draft's order, since the lines copied below refer to numbers by index.
  for (const Draft::Number& number : draft.numbers) puzzle.numbers.push_back({number.value, number.isBlank});
  for (const Draft::Line& line : draft.lines) {
    Puzzle::Line& entry = puzzle.lines.emplace_back(Puzzle::Line{line.equation});
    std::ranges::copy(line.numbers, entry.numbers.begin());
  }
  return puzzle;
}

std::optional<Grade> GradeWithin(const Draft& draft, const Aim& aim) {
  return GradePuzzle(PuzzleOf(draft), {aim.deepest, aim.work.max});
}

int Shortfall(const Grade& grade, const Aim& aim) {
  return std::max(aim.beyond - grade.Beyond(Technique::LoneBlank), 0) +
         std::max(aim.crossings - grade.AtLeast(Technique::Crossing), 0) +
         (aim.carries && grade.AtLeast(Technique::Carried) == 0) + WorkShortfall(grade.work, aim.work.min);
}

bool Deepen(Draft& draft, const Aim& aim, const std::function<int(const Draft&)>& misfit, Dice& dice) {
  const auto distance = [&] {
    const auto grade = GradeWithin(draft, aim);
    // The largest int marks a draft that goes beyond the aim. A swap that leads there is undone,
    // as it is never nearer, and a draft that starts there is left as it is.
    return grade ? Shortfall(*grade, aim) + misfit(draft) : std::numeric_limits<int>::max();
  };
  int now = distance();
  for (int step = 0; step < kDeepeningSteps && now > 0 && now != std::numeric_limits<int>::max(); ++step) {
    std::array<std::vector<Draft::Number*>, 2> byBlank;
    for (Draft::Number& number : draft.numbers) byBlank[number.isBlank].push_back(&number);
    if (byBlank[0].empty()) break;
    // Hiding one number for each one shown keeps the count of blanks, and so of tiles, unchanged.
    Draft::Number* shown = dice.Pick(byBlank[1]);
    Draft::Number* hidden = dice.Pick(byBlank[0]);
    shown->isBlank = false;
    hidden->isBlank = true;
    // A swap that leaves the distance equal is kept too, so that the search can move on from a
    // layout where no single swap helps.
    if (const int next = distance(); next <= now) {
      now = next;
    } else {
      shown->isBlank = true;
      hidden->isBlank = false;
    }
  }
  return now == 0;
}

}  // namespace sumweave::levelgen
