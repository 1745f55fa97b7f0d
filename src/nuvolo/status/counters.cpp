/*
 * Counts in the preferences do not wrap, and IncrementCounter builds on the clamped ReadCounter: a
 * stored -5 becomes 1.
 */
#include "nuvolo/status/counters.h"

#include <algorithm>

#include "common/saturating.h"
#include "engine/core/engine.h"

namespace sumweave::Nuvolo {

int ReadCounter(const std::string& key) { return std::max(Prefs().GetInt(key), 0); }

int IncrementCounter(const std::string& key) {
  const int count = SaturatingAdd(ReadCounter(key), 1);
  Prefs().SetInt(key, count);
  return count;
}

}  // namespace sumweave::Nuvolo
