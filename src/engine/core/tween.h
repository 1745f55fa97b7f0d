#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/ease.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace sumweave {

class Node;
struct TweenState;

// In seconds. Animations are timed in frames of a sixtieth of a second.
constexpr float Frames(float count) { return count / 60; }

// A reference to an animation. The animation starts by itself before the frame that made it is drawn, and can
// be set up until then. It plays on when its node is hidden or all references to it are dropped, and falls
// silent when its owner is gone. A default-constructed Tween is empty: every call on it does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // Calls `begin` when it starts, then `apply` with the eased progress. The default ease is OutQuad. While
  // `isStill` says that `apply` changes nothing, as between two equal values, the loop may sleep through it;
  // and through the frames for which `showsAsNow` says that `apply`, at their progress, would show just
  // what is shown now, as where it rounds what it sets to whole pixels.
  Tween(const Object& owner, double duration, Action begin, std::function<void(float)> apply,
        std::function<bool()> isStill = nullptr, std::function<bool(float)> showsAsNow = nullptr);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Plays `count` times, or kForever, going back to the start values each time. Nested, kForever plays once.
  Tween& SetLoops(int count);
  // Starts as though it had been playing for `seconds` already, running on the way all that those seconds
  // would have run: the way to take a loop up again where it would be by now. Set up before it starts. In
  // double precision, so that a loop whose length is a whole number of ticks keeps to them.
  Tween& StartAhead(double seconds);
  // Each replaces the callback set before.
  Tween& OnStart(Action callback);
  Tween& OnUpdate(Action callback);
  Tween& OnComplete(Action callback);

  // Neither finished nor killed.
  bool IsActive() const;
  // With its delay and all its loops.
  float Duration() const;
  // Stops where it is. Nothing more of it runs, even when called from one of its own callbacks.
  void Kill();
  // Jumps to the end, running everything on the way.
  void Complete();

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> m_State;
};

// Tweens, pauses and callbacks on one timeline, which fire in time order however long a frame is. A tween
// added to a sequence is played by it alone. The default ease, which applies to the whole, is Linear.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& owner);

  // Kills what this refers to and makes it a new sequence: the way to keep one animation per widget.
  Sequence& Restart(const Object& owner);

  // At the end of everything so far.
  Sequence& Append(const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(Action callback);
  // Together with whatever was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& InsertCallback(float time, Action callback);
};

// Whether a tween from `a` to `b` changes nothing; false where the two cannot be compared.
template <class T>
bool IsSame(const T& a, const T& b) {
  if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;
  }
}

// Tweens any value for which Lerp is defined, from what `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween TweenProperty(const Object& owner, Get get, Set set, T to, double duration) {
  auto from = std::make_shared<T>();
  return Tween(
      owner, duration, [from, get] { *from = get(); }, [from, set, to](float t) { set(Lerp(*from, to, t)); },
      [from, to] { return IsSame(*from, to); });
}

template <class T, class Set>
Tween TweenValue(const Object& owner, T from, T to, double duration, Set set) {
  return Tween(
      owner, duration, nullptr, [from, to, set](float t) { set(Lerp(from, to, t)); },
      [isStill = IsSame(from, to)] { return isStill; });
}

// The same for a value that is shown only as `place` puts it, as on whole pixels, and that `get` gives as it
// is now: the loop sleeps through the frames in which the placed value stays as it is.
template <class T, class Place, class Get, class Set>
Tween TweenPlacedValue(const Object& owner, T from, T to, double duration, Place place, Get get, Set set) {
  const auto placed = [from, to, place](float t) { return place(Lerp(from, to, t)); };
  return Tween(
      owner, duration, nullptr, [placed, set](float t) { set(placed(t)); },
      [isStill = IsSame(from, to)] { return isStill; },
      [placed, get](float t) { return IsSame(placed(t), get()); });
}

// Tweens of a node's properties, owned by that node.
Tween TweenAnchoredPosition(Node& node, Vec2 to, double duration);
Tween TweenAnchoredX(Node& node, float to, double duration);
Tween TweenAnchoredY(Node& node, float to, double duration);
Tween TweenLocalPosition(Node& node, Vec2 to, double duration);
Tween TweenWorldPosition(Node& node, Vec2 to, double duration);
Tween TweenSizeDelta(Node& node, Vec2 to, double duration);
Tween TweenScale(Node& node, Vec2 to, double duration);
Tween TweenScale(Node& node, float to, double duration);
Tween TweenScaleX(Node& node, float to, double duration);
Tween TweenScaleY(Node& node, float to, double duration);
// Through every angle in between: from 0 to 720 is two turns.
Tween TweenRotation(Node& node, float degrees, double duration);
// The group's alpha.
Tween TweenAlpha(Node& node, float to, double duration);

}  // namespace sumweave
