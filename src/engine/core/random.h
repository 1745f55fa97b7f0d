#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sumweave {

// A seedable generator (SplitMix64) with ranges of our own, since the standard library's distributions
// give different numbers from one implementation to the next.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_State(seed) {}

  std::uint64_t Next();
  // From `min` up to but excluding `max`; `min` when that range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  // One of `items`, which must not be empty.
  const auto& Pick(const auto& items) { return items[Range(0, static_cast<int>(items.size()))]; }
  // The same, but the item leaves the list.
  template <class T>
  T Take(std::vector<T>& items) {
    const auto picked = items.begin() + Range(0, static_cast<int>(items.size()));
    T item = std::move(*picked);
    items.erase(picked);
    return item;
  }

 private:
  std::uint64_t m_State;
};

}  // namespace sumweave
