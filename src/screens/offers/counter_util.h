#pragma once

#include <algorithm>
#include <optional>

#include "common/event_manager.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// What the coin counter and the ticket counter have in common.
namespace CounterUtil {

inline constexpr int kMaxShowNum = 99999;
// Of the count after a plain change of the wallet.
inline constexpr float kNumTime = 0.3f;

struct FlyIn {
  int count;
  Vec2 origin;  // in world units
};

// What a fly-in event asks of the counter of `type`, which flies at most `maxCount` icons.
std::optional<FlyIn> ReadFlyIn(const EventInfo& info, auto type, int maxCount) {
  constexpr Vec2 kDefaultOrigin{0, 1};
  const BoxedList& values = info.ValueList;
  if (values.Get<decltype(type)>(0) != type) return std::nullopt;
  return FlyIn{std::min(values.Get<int>(1).value_or(maxCount), maxCount),
               values.Get<Vec2>(2).value_or(kDefaultOrigin)};
}

// Counts from the number that the label shows. Empty when that is `endValue` already.
Tween CountTo(Label& label, int endValue, float time);

// A random point up to `reach` away from `center` on each axis.
Vec2 Scatter(Vec2 center, float reach);

}  // namespace CounterUtil
}  // namespace sumweave
