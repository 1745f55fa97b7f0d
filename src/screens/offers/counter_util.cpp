/*
 * Helpers for the counters' motion: a running number and a random scatter.
 */
#include "screens/offers/counter_util.h"

#include "common/extension_method_motix.h"
#include "common/number_text.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace sumweave::CounterUtil {

Tween CountTo(Label& label, int endValue, float time) {
  // A label without a readable number counts up from 0.
  const int startValue = ParseInt(label.Text()).value_or(0);
  if (startValue == endValue) return {};
  return ExtensionMethodMotix::DOTextNum(label, startValue, endValue, time, false);
}

Vec2 Scatter(Vec2 center, float reach) {
  // The axes are drawn apart, so the points fill a square: with a reach of 140, a corner lies
  // about 198 away.
  return center + Vec2{DecorRng().Range(-reach, reach), DecorRng().Range(-reach, reach)};
}

}  // namespace sumweave::CounterUtil
