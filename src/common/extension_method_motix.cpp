/*
 * Builds tweens and sequences that write a property of a node, label or layout group as they run.
 * Counting labels go through Count, which turns progress into a whole number and passes it to a
 * Show function. Curve flights go through Fly, where a member function pointer selects the
 * anchored or the world position, and FlyPath chains one Fly per segment. The callbacks hold their
 * targets by reference, so they rely on each tween being owned by its target and ending with it.
 */
#include "common/extension_method_motix.h"

#include <array>

#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace sumweave::ExtensionMethodMotix {
namespace {

constexpr float kMaxShakeDegrees = 180;
constexpr int kMaxShakeSwings = 100;
constexpr size_t kPointsPerSegment = 3;

using PositionSetter = Node& (Node::*)(Vec2);
using Cubic = std::array<Vec2, 4>;

Tween Count(Label& text, int from, int to, float duration, std::function<void(int)> show, Action onComplete) {
  const auto showAt = [=](float t) {
    // The difference is taken in double, since two distant ints could overflow it. Rounding goes
    // to the nearest number, halves away from zero: from 0 to 10, a t of 0.25 gives 2.5 and shows
    // 3.
    show(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * t)));
  };
  return Tween(text, duration, nullptr, showAt).OnComplete(std::move(onComplete));
}

// Repeatedly blends neighbouring points until one is left, which works for any degree. The array
// is taken by value because it serves as scratch space. On one axis, 0, 10, 0 at t 0.5 become 5, 5
// and then 5.
template <size_t N>
Vec2 BezierPoint(std::array<Vec2, N> points, float t) {
  for (size_t count = N - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
  }
  return points[0];
}

template <size_t N>
Tween Fly(Node& node, PositionSetter set, std::array<Vec2, N> points, float duration) {
  return Tween(node, duration, nullptr,
               [&node, set, points](float t) { (node.*set)(BezierPoint(points, t)); });
}

// Stands in for the curve's true length, which has no simple formula; the curve is never longer
// than this.
float PolygonLength(const Cubic& points) {
  return Distance(points[0], points[1]) + Distance(points[1], points[2]) + Distance(points[2], points[3]);
}

Sequence FlyPath(Node& node, PositionSetter set, Vec2 start, std::span<const Vec2> path, float duration) {
  // The loop below reads three points at a time, so an incomplete segment would run past the end
  // of the path.
  if (path.empty() || path.size() % kPointsPerSegment != 0) return {};
  std::vector<Cubic> segments;
  float length = 0;
  for (size_t i = 0; i < path.size(); i += kPointsPerSegment) {
    // A segment starts where the one before it ended. Six points give start, 0, 1, 2 and then 2,
    // 3, 4, 5 as indices into the path.
    segments.push_back({i == 0 ? start : path[i - 1], path[i], path[i + 1], path[i + 2]});
    length += PolygonLength(segments.back());
  }

  Sequence sequence(node);
  for (const Cubic& segment : segments) {
    // Polygons of length 30 and 10 get 3/4 and 1/4 of the time. If all points coincide the length
    // is 0, and equal shares avoid dividing by it. Either way the shares add up to the whole
    // duration.
    const float share =
        length > 0 ? PolygonLength(segment) / length : 1 / static_cast<float>(segments.size());
    sequence.Append(Fly(node, set, segment, duration * share));
  }
  return sequence;
}

}  // namespace

Sequence DOShakeAnchorRotation(Node& node, float duration, float strength, int vibrato) {
  // The angle is read once, when the sequence is built, and the last tween returns to it.
  const float rest = node.Rotation();
  const float amplitude = std::clamp(strength, -kMaxShakeDegrees, kMaxShakeDegrees);
  const int swings = std::clamp(vibrato, 1, kMaxShakeSwings);
  // The swings take one step each and the way out and the way back half a step each, so swings + 1
  // steps fill the duration.
  const float share = 1 / static_cast<float>(swings + 1);
  const float step = duration * share;

  Sequence sequence(node);
  sequence.Append(DOLocalRotationZ(node, rest + amplitude, step / 2).SetEase(Ease::OutCubic));
  for (int k = 1; k <= swings; ++k) {
    // The swing shrinks evenly while the side alternates. With strength 30 and vibrato 2 the node
    // goes to +30, -20, +10 and back to rest; a negative strength mirrors this.
    const float swing = amplitude * (1 - static_cast<float>(k) * share);
    sequence.Append(
        DOLocalRotationZ(node, k % 2 ? rest - swing : rest + swing, step).SetEase(Ease::InOutCubic));
  }
  return sequence.Append(DOLocalRotationZ(node, rest, step / 2).SetEase(Ease::OutCubic));
}

Tween DOLocalRotationZ(Node& node, float eularZ, float duration, RotateMode rotateMode) {
  if (rotateMode == RotateMode::FastBeyond360) return TweenRotation(node, eularZ, duration);
  const auto nearestStart = [&node, eularZ] {
    // Shifts the start by whole turns to within 180 degrees of the goal, so the node takes the
    // shorter way and still ends on exactly eularZ. From 350 to 10 the remainder of 340 is -20, so
    // the angle runs from -10 to 10.
    return eularZ + std::remainder(node.Rotation() - eularZ, 360.0f);
  };
  return TweenProperty(
      node, nearestStart, [&node](float angle) { node.SetRotation(angle); }, eularZ, duration);
}

Tween DOLocalRotate(Node& node, float oldRotate, float newRotate, double time) {
  return TweenValue(node, oldRotate, newRotate, time, [&node](float angle) { node.SetRotation(angle); });
}

Tween DOMoveTarget(Node& node, Node& target, float duration) {
  const auto follow = [&node, goal = Handle(target), last = 0.0f](float t) mutable {
    const float before = std::exchange(last, t);
    // Covers the part of the remaining way that matches the part of the remaining time, so a
    // moving target is still met. From t 0.5 to 0.75 this is 0.25 / 0.5, half of what is left. At
    // t 1 the share is 1, which lands on the target, and the test of `before` keeps the divisor
    // above 0.
    const float shareOfRest = t < 1 && before < 1 ? Clamp01((t - before) / (1 - before)) : t;
    // If the target is destroyed during the flight, the node stays where it last was.
    if (goal) node.SetWorldPosition(Lerp(node.WorldPosition(), goal->WorldPosition(), shareOfRest));
  };
  // With linear easing t is the plain share of time, so the node keeps an even speed towards a
  // target at rest.
  return Tween(node, duration, nullptr, follow).SetEase(Ease::Linear);
}

Tween DOTextNum(Label& text, int startValue, int endValue, float duration, bool hasSymbol,
                Action onComplete) {
  const auto show = [&text, hasSymbol](int value) { ExtensionMethod::ShowNum(text, value, hasSymbol); };
  return Count(text, startValue, endValue, duration, show, std::move(onComplete));
}

Tween DOTextProgress(Label& text, int startValue, int endValue, int totalValue, float duration,
                     Action onComplete) {
  // Only the first number counts; the total stays fixed throughout.
  const auto show = [&text, totalValue](int value) {
    ExtensionMethod::ShowProgress(text, value, totalValue);
  };
  return Count(text, startValue, endValue, duration, show, std::move(onComplete));
}

Tween DOTextCurrency(Label& text, int startValue, int endValue, float duration, bool hasK, bool hasSymbol,
                     Action onComplete) {
  const auto show = [=, &text](int value) { ExtensionMethod::ShowCurrency(text, value, hasK, hasSymbol); };
  return Count(text, startValue, endValue, duration, show, std::move(onComplete));
}

Tween DOAnchorBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 endPos, float duration) {
  // Three points make the curve quadratic; the overload with four makes it cubic. The flight
  // begins at startPos, wherever the node is at the time.
  return Fly(node, &Node::SetAnchoredPosition, std::array{startPos, pos1, endPos}, duration);
}

Tween DOAnchorBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 pos2, Vec2 endPos, float duration) {
  return Fly(node, &Node::SetAnchoredPosition, Cubic{startPos, pos1, pos2, endPos}, duration);
}

Sequence DOAnchorBezierPath(Node& node, Vec2 startPos, std::span<const Vec2> path, float duration) {
  return FlyPath(node, &Node::SetAnchoredPosition, startPos, path, duration);
}

Tween DOMoveBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 endPos, float duration) {
  return Fly(node, &Node::SetWorldPosition, std::array{startPos, pos1, endPos}, duration);
}

Tween DOMoveBezierPath(Node& node, Vec2 startPos, Vec2 pos1, Vec2 pos2, Vec2 endPos, float duration) {
  return Fly(node, &Node::SetWorldPosition, Cubic{startPos, pos1, pos2, endPos}, duration);
}

Sequence DOMoveBezierPath(Node& node, Vec2 startPos, std::span<const Vec2> path, float duration) {
  return FlyPath(node, &Node::SetWorldPosition, startPos, path, duration);
}

Tween DOFontSize(Label& text, float fontSize, float time) {
  return TweenProperty(
      text, [&text] { return text.Style().size; }, [&text](float size) { text.SetFontSize(size); }, fontSize,
      time);
}

Tween DOSpacing(LayoutGroup& layoutGroup, float spacing, float time) {
  // A single column is spaced vertically, any other column count horizontally. The axis is settled
  // here, so a later change of the column count doesn't switch it.
  const bool isColumn = layoutGroup.GetSettings().columns == 1;
  // Returns a reference and accepts const or mutable settings, so reading and writing can't pick
  // different axes.
  const auto gapOf = [isColumn](auto& settings) -> auto& {
    return isColumn ? settings.spacing.y : settings.spacing.x;
  };
  return TweenProperty(
      layoutGroup, [&layoutGroup, gapOf] { return gapOf(layoutGroup.GetSettings()); },
      [&layoutGroup, gapOf](float value) { gapOf(layoutGroup.EditSettings()) = value; }, spacing, time);
}

Tween DORectOffsetMin(Node& node, float posX, float time) {
  // Takes y afresh at every step, so that changes made to it elsewhere during the tween survive.
  const auto set = [&node](float x) { node.SetOffsetMin({x, node.OffsetMin().y}); };
  return TweenProperty(
      node, [&node] { return node.OffsetMin().x; }, set, posX, time);
}

Tween DORectOffsetMax(Node& node, Vec2 offsetMax, float time) {
  const auto set = [&node](Vec2 offset) { node.SetOffsetMax(offset); };
  return TweenProperty(
      node, [&node] { return node.OffsetMax(); }, set, offsetMax, time);
}

}  // namespace sumweave::ExtensionMethodMotix
