#include "engine/core/random.h"

#include "engine/core/geometry.h"

namespace sumweave {

std::uint64_t Random::Next() {
  std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // With 64 bits drawn for at most 32 used, the remainder's bias is too small to matter.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  constexpr int kBits = 24;
  return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1));
}

}  // namespace sumweave
