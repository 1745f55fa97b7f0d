#pragma once

#include <span>

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;
class LayoutGroup;

// Fast takes the shorter way round; FastBeyond360 passes through every angle in between.
enum class RotateMode { Fast, FastBeyond360 };

// Tweens beyond the engine's own. Each is owned by its target. Keyframe tracks are in frame_data.h.
namespace ExtensionMethodMotix {

// Swings `vibrato` times about the present angle, from `strength` degrees down to nothing.
Sequence DOShakeAnchorRotation(Node& node, float duration, float strength, int vibrato);
Tween DOLocalRotationZ(Node& node, float eularZ, float duration, RotateMode rotateMode = RotateMode::Fast);
// Through every angle in between: from 350 to 10 passes 180.
Tween DOLocalRotate(Node& node, float oldRotate, float newRotate, double time);
// Arrives at `target` when the time is up, however that moves meanwhile.
Tween DOMoveTarget(Node& node, Node& target, float duration);

// Counts from one number to the other, in the forms of ExtensionMethod's Show functions.
Tween DOTextNum(Label& text, int startValue, int endValue, float duration, bool hasSymbol,
                Action onComplete = {});
Tween DOTextProgress(Label& text, int startValue, int endValue, int totalValue, float duration,
                     Action onComplete = {});
Tween DOTextCurrency(Label& text, int startValue, int endValue, float duration, bool hasK, bool hasSymbol,
                     Action onComplete = {});

// Flights of the anchored position along a quadratic curve, a cubic one, and a chain of cubic ones. `path`
// holds two control points and an end for each; with any other count the result is empty. A segment's share
// of the time is that of its control polygon's length.
Tween DOAnchorBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 endPos, float duration);
Tween DOAnchorBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 pos2, Vec2 endPos, float duration);
Sequence DOAnchorBezierPath(Node& node, Vec2 startPos, std::span<const Vec2> path, float duration);
// The same for the world position.
Tween DOMoveBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 endPos, float duration);
Tween DOMoveBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 pos2, Vec2 endPos, float duration);
Sequence DOMoveBezierPath(Node& node, Vec2 startPos, std::span<const Vec2> path, float duration);

Tween DOFontSize(Label& text, float fontSize, float time);
// A label's size is also the largest that it takes when it shrinks to fit.
inline Tween DOFontSizeMax(Label& text, float fontSizeMax, float time) {
  return DOFontSize(text, fontSizeMax, time);
}
Tween DOSpacing(LayoutGroup& layoutGroup, float spacing, float time);
// Moves the left edge.
Tween DORectOffsetMin(Node& node, float posX, float time);
Tween DORectOffsetMax(Node& node, Vec2 offsetMax, float time);

}  // namespace ExtensionMethodMotix
}  // namespace sumweave
