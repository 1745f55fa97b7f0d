/*
 * Turns scans of a bitmap's pixels into summaries that let painting skip, copy or simplify work:
 * an opaque rectangle, extents and gaps by row, a coarse map of what can show, and compact forms
 * for white or banded pictures. The scans only read the bitmap and return separate results, so a
 * later change to the pixels leaves those results as they were. Row extents are found first, and
 * the extent of the whole and the reach from the middle are both worked out from them.
 */
#include "engine/platform/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace sumweave {

// The copy is packed without gaps, while the view's rows may lie farther apart than its width, so
// each row is copied by itself.
Bitmap::Bitmap(const PixelView& pixels) : Bitmap(pixels.Size()) {
  for (int y = 0; y < m_Size.y; ++y) std::copy_n(pixels.Row(y), m_Size.x, Row(y));
}

PixelRect Bitmap::FindOpaqueCore() const {
  if (m_Pixels.empty()) return {};
  const Vec2Int middle{m_Size.x / 2, m_Size.y / 2};
  // Full width but no height: with an area of 0, it lets the first row set the width.
  PixelRect core{0, middle.y, m_Size.x, middle.y};

  const auto tryToAddRow = [&](int y) {
    if (y < 0 || y >= m_Size.y || !IsOpaque(Row(y)[middle.x])) return false;
    // The row widens from the middle column and never past the core's sides, so the rows already
    // taken stay opaque throughout the narrowed rectangle.
    PixelRect grown{middle.x, std::min(core.top, y), middle.x, std::max(core.bottom, y + 1)};
    while (grown.left > core.left && IsOpaque(Row(y)[grown.left - 1])) --grown.left;
    while (grown.right < core.right && IsOpaque(Row(y)[grown.right])) ++grown.right;
    // A row may narrow the core only if the area doesn't shrink: a core 10 wide and 4 high takes a
    // row 8 wide (8 * 5 = 40), but not one 7 wide (35).
    if (grown.Area() < core.Area()) return false;
    core = grown;
    return true;
  };
  // Goes down as far as it can before trying a row above. Each row added above gives the one below
  // another chance, since a narrower core may now accept it.
  while (tryToAddRow(core.bottom) || tryToAddRow(core.top - 1)) {
  }
  return core;
}

VisibleSquares::VisibleSquares(const Bitmap& bitmap) {
  constexpr int kSide = 1 << kShift;
  const Vec2Int size = bitmap.Size();
  // Rounded up, so that a partial block at the edge counts: 20 pixels take 3 blocks of 8.
  const Vec2Int blocks{(size.x + kSide - 1) / kSide, (size.y + kSide - 1) / kSide};
  // Which blocks of the bitmap's own pixels hold one that is not transparent.
  std::vector<std::uint8_t> held(static_cast<std::size_t>(blocks.x) * blocks.y);
  for (int y = 0; y < size.y; ++y) {
    const Pixel* row = bitmap.Row(y);
    std::uint8_t* heldRow = held.data() + static_cast<std::size_t>(y / kSide) * blocks.x;
    for (int x = 0; x < size.x; ++x) heldRow[x / kSide] |= row[x] != 0;
  }
  // A square of samples reads its own block and those to its right and below, and the square before the
  // first block reads only the first.
  m_Count = blocks + Vec2Int{1, 1};
  m_Squares.resize(static_cast<std::size_t>(m_Count.x) * m_Count.y);
  // Blocks outside the bitmap hold nothing, which spares the squares along the edges a case of
  // their own.
  const auto isHeld = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < blocks.x && y < blocks.y &&
           held[static_cast<std::size_t>(y) * blocks.x + x];
  };
  for (int y = -1; y < blocks.y; ++y) {
    for (int x = -1; x < blocks.x; ++x) {
      // A sample at pixel 7 also reads pixel 8, in the next block, so a neighbour alone can mark a
      // square.
      m_Squares[static_cast<std::size_t>(y + 1) * m_Count.x + x + 1] =
          isHeld(x, y) || isHeld(x + 1, y) || isHeld(x, y + 1) || isHeld(x + 1, y + 1);
    }
  }
}

float VisibleSquares::ShareShowingWithin(Vec2 middle, float radius) const {
  constexpr float kSide = 1 << kShift;
  int within = 0;
  int showing = 0;
  for (int y = -1; y + 1 < m_Count.y; ++y) {
    for (int x = -1; x + 1 < m_Count.x; ++x) {
      // Square -1 covers pixels -8 to 0, so its middle lies at -4.
      const Vec2 offset = (ToVec2({x, y}) + Vec2{0.5f, 0.5f}) * kSide - middle;
      if (offset.x * offset.x + offset.y * offset.y > radius * radius) continue;
      ++within;
      showing += MayShow(x, y);
    }
  }
  return within == 0 ? 1 : static_cast<float>(showing) / static_cast<float>(within);
}

std::vector<std::uint8_t> AlphasIfWhite(const Bitmap& bitmap) {
  constexpr int kSpare = 2;
  if (bitmap.Bounds().IsEmpty()) return {};
  const Pixel* const first = bitmap.Row(0);
  const Pixel* const end = first + bitmap.Bounds().Area();
  if (!std::all_of(first, end, IsWhite)) return {};
  // Four bytes read from the last pixel end two past its own pair: with 6 pixels, bytes 10 to 13
  // of 14.
  std::vector<std::uint8_t> alphas(2 * static_cast<std::size_t>(end - first) + kSpare);
  const std::ptrdiff_t pitch = bitmap.Size().x;
  for (const Pixel* pixel = first; pixel != end; ++pixel) {
    const std::size_t at = 2 * static_cast<std::size_t>(pixel - first);
    alphas[at] = static_cast<std::uint8_t>(*pixel >> 24);
    // More than a row's worth of pixels must remain for one to lie below. In a bitmap 4 wide and 3
    // high, pixel 7 has 5 left and pixel 8, the first of the last row, has 4.
    alphas[at + 1] = end - pixel > pitch ? static_cast<std::uint8_t>(pixel[pitch] >> 24) : 0;
  }
  return alphas;
}

PixelRect ExtentOf(std::span<const RowExtent> rows) {
  PixelRect extent;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const int top = static_cast<int>(y);
    if (!rows[y].IsEmpty()) extent = extent.Union({rows[y].left, top, rows[y].right, top + 1});
  }
  return extent;
}

float ReachFromMiddle(std::span<const RowExtent> rows, Vec2Int size) {
  // The pixels of a row farthest from the middle are its first and its last, and of each, the corner away
  // from the middle.
  const Vec2 middle = ToVec2(size) * 0.5f;
  float farthest = 0;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].IsEmpty()) continue;
    const auto top = static_cast<float>(y);
    const float down = std::max(std::abs(top - middle.y), std::abs(top + 1 - middle.y));
    const float across = std::max(std::abs(static_cast<float>(rows[y].left) - middle.x),
                                  std::abs(static_cast<float>(rows[y].right) - middle.x));
    // Squares are compared and the root taken once. In a 10 by 10 bitmap, row 2 from 1 to 8 lies 3
    // down and 4 across, giving 25 and so a reach of 5.
    farthest = std::max(farthest, across * across + down * down);
  }
  return std::sqrt(farthest);
}

PixelRect Bitmap::FindExtent() const { return ExtentOf(FindRowExtents()); }

std::vector<RowExtent> Bitmap::FindRowExtents() const {
  std::vector<RowExtent> extents(static_cast<std::size_t>(m_Size.y));
  for (int y = 0; y < m_Size.y; ++y) {
    const Pixel* row = Row(y);
    int left = 0, right = m_Size.x;
    while (left < right && row[left] == 0) ++left;
    // Leaves the row's extent empty, and ensures that the walk back from the right meets a visible
    // pixel.
    if (left == right) continue;
    while (row[right - 1] == 0) --right;
    extents[static_cast<std::size_t>(y)] = {left, right};
  }
  return extents;
}

std::vector<RowExtent> Bitmap::FindRowGaps() const {
  std::vector<RowExtent> gaps(static_cast<std::size_t>(m_Size.y));
  for (int y = 0; y < m_Size.y; ++y) {
    const Pixel* row = Row(y);
    RowExtent& longest = gaps[static_cast<std::size_t>(y)];
    // From just after a pixel that is not transparent to the next.
    for (int x = 0, first = -1; x < m_Size.x; ++x) {
      if (row[x] == 0) continue;
      // Transparent pixels before the first visible one or after the last are never counted.
      // Visible pixels at 1 and 4 give {2, 4}; of equal gaps, the leftmost stays.
      if (first >= 0 && x - first > longest.right - longest.left) longest = {first, x};
      first = x + 1;
    }
  }
  return gaps;
}

std::vector<Pixel> RowValuesIfBanded(const Bitmap& bitmap) {
  // Checked first, since the rows of an empty bitmap have no first pixel to compare or read.
  if (bitmap.Bounds().IsEmpty() || !bitmap.HasOneValueRows()) return {};
  std::vector<Pixel> values(static_cast<std::size_t>(bitmap.Size().y));
  for (int y = 0; y < bitmap.Size().y; ++y) values[static_cast<std::size_t>(y)] = bitmap.Row(y)[0];
  return values;
}

RowExtent Bitmap::FindAlikeColumns() const {
  // Row by row, which reads the pixels in the order that they lie.
  std::vector<std::uint8_t> isLikeLeft(static_cast<std::size_t>(std::max(m_Size.x, 1)), 1);
  // The first column has no left neighbour, so it can only begin a span.
  isLikeLeft[0] = 0;
  for (int y = 0; y < m_Size.y; ++y) {
    const Pixel* row = Row(y);
    for (int x = 1; x < m_Size.x; ++x) isLikeLeft[static_cast<std::size_t>(x)] &= row[x] == row[x - 1];
  }
  RowExtent longest;
  for (int x = 1, first = 0; x < m_Size.x; ++x) {
    if (!isLikeLeft[static_cast<std::size_t>(x)]) {
      first = x;
    } else if (x + 1 - first > longest.right - longest.left) {
      // With columns 1 to 3 alike and others around them, this gives {1, 3}, then {1, 4}.
      longest = {first, x + 1};
    }
  }
  return longest;
}

bool Bitmap::HasOneValueRows() const {
  for (int y = 0; y < m_Size.y; ++y) {
    const Pixel* row = Row(y);
    if (std::any_of(row + 1, row + m_Size.x, [&](Pixel pixel) { return pixel != row[0]; })) return false;
  }
  return true;
}

}  // namespace sumweave
