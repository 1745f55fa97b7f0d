#pragma once

#include <compare>
#include <numeric>
#include <span>

#include "engine/core/random.h"

namespace sumweave::levelgen {

// Both ends belong to it.
struct Interval {
  int min = 0;
  int max = 0;

  constexpr bool Contains(int value) const { return value >= min && value <= max; }
  auto operator<=>(const Interval&) const = default;
};

// The kinds of chance that making a level takes.
class Dice : public Random {
 public:
  using Random::Random;

  int Within(Interval interval) { return Range(interval.min, interval.max + 1); }
  bool Percent(int chance) { return Range(0, 100) < chance; }

  // An index, drawn in proportion to its weight. At least one weight must be positive.
  int Weighted(std::span<const int> weights) {
    int roll = Range(0, std::reduce(weights.begin(), weights.end()));
    int index = 0;
    while (roll >= weights[index]) roll -= weights[index++];
    return index;
  }
};

}  // namespace sumweave::levelgen
