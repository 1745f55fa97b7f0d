#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

// The feel that all buttons share.
namespace sumweave::PressAnimation {

inline constexpr float kDownScale = 0.96f;
inline constexpr float kUpScale = 1.1f;
// Between a click's feedback and its action, where a button asks for a delay.
inline constexpr float kActionDelay = 0.18f;
// After the action, before the next click counts.
inline constexpr float kLockTime = 0.3f;

inline Tween Shrink(Node& node, Vec2 pressedScale) { return TweenScale(node, pressedScale, 0.2f); }

inline Tween SpringBack(Node& node, Vec2 peakScale, Vec2 restScale) {
  return Sequence(node).Append(TweenScale(node, peakScale, 0.13f)).Append(TweenScale(node, restScale, 0.12f));
}

}  // namespace sumweave::PressAnimation
