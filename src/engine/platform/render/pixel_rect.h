#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/geometry.h"

namespace sumweave {

// The whole pixel nearest to `coordinate`, kept within a range in which no sum of a few can overflow.
inline int ToPixel(float coordinate) {
  constexpr float kFarthest = 1 << 20;
  // What lies exactly between two pixels must not be tipped either way by rounding errors.
  constexpr float kHalf = 0.51f;
  // Kept as fmax and fmin would keep it, NaN going to the least, but without calling them.
  const float kept = coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest;
  return static_cast<int>(std::floor(kept + kHalf));
}

inline Vec2Int ToPixel(Vec2 point) { return {ToPixel(point.x), ToPixel(point.y)}; }
inline Vec2 ToVec2(Vec2Int pixel) { return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)}; }

// Whole pixels, y down. `right` and `bottom` lie just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr PixelRect At(Vec2Int corner, Vec2Int size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static PixelRect Nearest(const Rect& rect) {
    return {ToPixel(rect.min.x), ToPixel(rect.min.y), ToPixel(rect.max.x), ToPixel(rect.max.y)};
  }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Vec2Int Corner() const { return {left, top}; }
  constexpr Vec2Int Size() const { return {Width(), Height()}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{Width()} * Height(); }
  constexpr PixelRect Moved(Vec2Int offset) const { return At(Corner() + offset, Size()); }
  constexpr PixelRect Grown(int margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }
  constexpr bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr PixelRect Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  constexpr PixelRect Union(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

}  // namespace sumweave
