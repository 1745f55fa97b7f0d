#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/render/pixel_rect.h"

namespace sumweave {

// Where a row of pixels is not transparent: from the first such pixel to just past the last, and empty where
// the whole row is.
struct RowExtent {
  int left = 0;
  int right = 0;

  bool IsEmpty() const { return right <= left; }
  friend bool operator==(const RowExtent&, const RowExtent&) = default;
};

// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kWhitePixel = 0xFFFFFFFF;
constexpr bool IsOpaque(Pixel pixel) { return pixel >= 0xFF000000; }
// White, or white faded: each channel equals the alpha.
constexpr bool IsWhite(Pixel pixel) { return pixel == (pixel >> 24) * 0x01010101u; }

// Rows of pixels that another owns, such as the part of a window that shows the frame: `pitch` pixels apart.
class PixelView {
 public:
  PixelView(Pixel* first, Vec2Int size, int pitch) : m_First(first), m_Size(size), m_Pitch(pitch) {}

  Vec2Int Size() const { return m_Size; }
  PixelRect Bounds() const { return PixelRect::At({}, m_Size); }
  Pixel* Row(int y) const { return m_First + static_cast<std::ptrdiff_t>(y) * m_Pitch; }

 private:
  Pixel* m_First;
  Vec2Int m_Size;
  int m_Pitch;
};

class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Pixel fill = 0)
      : m_Size(size), m_Pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}
  // A copy of what the view shows.
  explicit Bitmap(const PixelView& pixels);

  // Takes another size, keeping its memory where that holds enough. Its pixels are then to be set.
  void Reshape(Vec2Int size) {
    m_Size = size;
    m_Pixels.resize(static_cast<std::size_t>(size.x) * size.y);
  }
  Vec2Int Size() const { return m_Size; }
  PixelRect Bounds() const { return PixelRect::At({}, m_Size); }
  std::size_t ByteCount() const { return m_Pixels.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return m_Pixels.data() + static_cast<std::size_t>(y) * m_Size.x; }
  const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<std::size_t>(y) * m_Size.x; }
  PixelView View() { return {m_Pixels.data(), m_Size, m_Size.x}; }

  // A large rectangle around the middle in which every pixel is opaque; empty when the middle is not.
  PixelRect FindOpaqueCore() const;
  // The smallest rectangle that holds every pixel that is not transparent.
  PixelRect FindExtent() const;
  // The same for each row, top to bottom.
  std::vector<RowExtent> FindRowExtents() const;
  // For each row, the longest run of transparent pixels between two that are not, as in the middle of a
  // frame: empty where there is none.
  std::vector<RowExtent> FindRowGaps() const;
  // Whether each row is one value throughout, as a gradient from edge to edge and top to bottom is.
  bool HasOneValueRows() const;
  // The longest span of columns side by side that are all alike, pixel for pixel, as the middle of a button
  // that is graded from top to bottom is; empty where no two columns side by side are.
  RowExtent FindAlikeColumns() const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  Vec2Int m_Size;
  std::vector<Pixel> m_Pixels;
};

// The smallest rectangle that holds all of the rows' extents, the first row at the top.
PixelRect ExtentOf(std::span<const RowExtent> rows);
// The radius of the smallest circle about the middle of a bitmap of `size` that holds the whole of every
// pixel within the extents of its rows: 0 when they are all empty.
float ReachFromMiddle(std::span<const RowExtent> rows, Vec2Int size);

// Which squares of a bitmap hold something to see, for filtering: a filtered sample mixes the four pixels
// around it, so the square of upper left pixels at (x, y) takes in the column to its right and the row below
// it too. A sample whose upper left pixel lies in a square that holds nothing is transparent. Squares are
// counted from -1, for the samples whose upper left pixel lies just outside the bitmap.
class VisibleSquares {
 public:
  // The side of a square is 1 << kShift pixels.
  static constexpr int kShift = 3;

  // Knows of none, so that everything may be seen.
  VisibleSquares() = default;
  explicit VisibleSquares(const Bitmap& bitmap);

  bool IsKnown() const { return !m_Squares.empty(); }
  // Across and down, the one before the first among them.
  Vec2Int Count() const { return m_Count; }
  // Whether a sample whose upper left pixel lies in the square (x, y), counted in squares, may be other than
  // transparent.
  bool MayShow(std::int64_t x, std::int64_t y) const {
    if (x < -1 || y < -1 || x + 1 >= m_Count.x || y + 1 >= m_Count.y) return false;
    return m_Squares[static_cast<std::size_t>((y + 1) * m_Count.x + x + 1)] != 0;
  }
  // The same for a square known to lie within them, by its index, (y + 1) * Count().x + x + 1.
  bool MayShowAt(std::int64_t index) const { return m_Squares[static_cast<std::size_t>(index)] != 0; }
  // Of the squares whose middles lie within `radius` of `middle`, in pixels, the share that may show
  // anything; 1 when none do.
  float ShareShowingWithin(Vec2 middle, float radius) const;

 private:
  Vec2Int m_Count;
  std::vector<std::uint8_t> m_Squares;
};

// The alphas of a bitmap whose every pixel is white or white faded, row by row, each pixel's followed by that
// of the pixel below it, or 0 in the last row; with a few bytes to spare after the last, so that four can be
// read from any pixel on: the square of four pixels a sample mixes, the left pair first. Empty for any other
// bitmap. Each channel of such a bitmap is its alpha, and so is each channel of any mix of its pixels: it can
// be filtered on one channel.
std::vector<std::uint8_t> AlphasIfWhite(const Bitmap& bitmap);

// The value of each row of a bitmap whose rows are each one value throughout; empty for any other.
std::vector<Pixel> RowValuesIfBanded(const Bitmap& bitmap);

// A sprite or a line of text, rasterised at one size.
struct Raster {
  Bitmap bitmap;
  PixelRect opaqueCore;
  PixelRect extent;  // of a sprite: where it is not transparent
  // Of a sprite, as Bitmap::FindAlikeColumns finds them: a picture may show the first of them for any.
  RowExtent alikeColumns;
  // Of a sprite, the same row by row; empty until it is drawn.
  std::vector<RowExtent> rowExtents;
  // Of a sprite, as Bitmap::FindRowGaps finds them, where any is wide enough to be worth passing over;
  // empty until it is drawn, and for any other.
  std::vector<RowExtent> rowGaps;
  Vec2Int anchor;  // of a text: where the middle of its baseline lies in the bitmap
  // Tells apart the rasters of a cache, for what is made from them; 0 when it is none of a cache's.
  std::uint64_t id = 0;
  // Found for the sprites large enough to be worth it.
  VisibleSquares visible;
  // Of those of them that are drawn: the circle about the middle that holds all they show, as
  // ReachFromMiddle gives, which however they are turned, they show nothing beyond.
  std::optional<float> reach;
  // Of those: the share of the squares within that circle that may show anything. Where nearly all do, as
  // between the rays of a reward, walking around the few that show nothing costs more than sampling them.
  float shownWithinReach = 1;
  // Of those whose rows are each one value, as a band of light's are: the value of each row, read from these
  // few bytes rather than from rows far apart.
  std::vector<Pixel> rowValues;
  // Of those of them that are white, as rays and glows are, to be filtered on one channel when turned.
  std::vector<std::uint8_t> alphas;

  bool IsBanded() const { return !rowValues.empty(); }
  std::size_t ByteCount() const {
    return bitmap.ByteCount() + alphas.size() + rowValues.size() * sizeof(Pixel) +
           (rowExtents.size() + rowGaps.size()) * sizeof(RowExtent);
  }
};

}  // namespace sumweave
