/*
 * Does plane geometry on small values: vectors, rectangles held as two corners, and affine maps
 * held as two axes and an origin. The y axis points up, so a rectangle's bottom lies at min.y and
 * positive angles turn anticlockwise. Affine's composition, bounds and inverse are built from
 * Direction, which applies the axes alone, and Point, which adds the origin.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace sumweave {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  // Multiplies component by component; it is not a dot product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec2Int {
  int x = 0;
  int y = 0;

  // Orders by x and then by y, so these can be keys in sorted containers.
  friend constexpr auto operator<=>(Vec2Int, Vec2Int) = default;
  friend constexpr Vec2Int operator+(Vec2Int a, Vec2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2Int operator-(Vec2Int a, Vec2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2Int operator*(Vec2Int a, int k) { return {a.x * k, a.y * k}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, so that eases can overshoot. Exact at both ends.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

// Distances inwards from the four sides of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
  friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

// Nothing sorts or checks the corners, so a rectangle can come out with max below min; IsEmpty
// detects that.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at `fraction` of the width and height, counted from `min`.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // All four sides count as inside, so a point on a shared side belongs to both neighbours.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Insets wider than the rectangle cross its corners: x from 0 to 10 with 6 off each side gives 6
  // to 4, a width of -2. Negative distances enlarge it.
  constexpr Rect Inset(const Edges& edges) const {
    return {min + Vec2{edges.left, edges.bottom}, max - Vec2{edges.right, edges.top}};
  }
  // Rectangles that lie apart give crossed corners: x ranges 0 to 2 and 5 to 8 yield min.x 5 and
  // max.x 2. Test IsEmpty before using the size.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // An empty rectangle still stretches the result. Affine::Bounds relies on this when it joins
  // rectangles of a single point.
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
};

// Maps p to origin + p.x * xAxis + p.y * yAxis.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    // Skipping the trigonometry leaves exact zeros off the diagonal for anything unturned.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  friend constexpr bool operator==(const Affine&, const Affine&) = default;
  // The inner map applies first. With an outer move by (10, 0) and an inner scale of 2, the point
  // (1, 0) lands on (12, 0); swapped, it would land on (22, 0).
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }

  // Leaves out the origin, so it suits offsets and sizes, not positions.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  // Lengths carry no sign, so a mirrored map reports a positive scale.
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

  // The smallest upright rectangle around the mapped `rect`.
  constexpr Rect Bounds(const Rect& rect) const {
    const auto at = [this](Vec2 corner) { return Rect{Point(corner), Point(corner)}; };
    // Written out corner by corner, which compiles to a few vector operations: a loop over the corners
    // doesn't.
    return at(rect.min)
        .Union(at(rect.max))
        .Union(at({rect.min.x, rect.max.y}))
        .Union(at({rect.max.x, rect.min.y}));
  }

  // Absent when the map squashes the plane flat, as a scale of 0 does.
  constexpr std::optional<Affine> Inverse() const {
    // The factor by which the map multiplies areas, negative when it mirrors. An even scale of
    // 0.0000005 gives 2.5e-13 and already counts as flat.
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant > -1e-12f && determinant < 1e-12f) return std::nullopt;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes in place first. For a scale of 2 and origin (10, 0) it gives (-5,
    // 0), so (12, 0) maps back to 6 - 5 = 1.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace sumweave
