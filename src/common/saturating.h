#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sumweave {

// Arithmetic for stored and remote numbers, which may be anything: it stops at the ends of `int`.
constexpr int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }

// Rounds a finite number up.
inline int CeilToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

}  // namespace sumweave
