#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/render/pixel_rect.h"

namespace sumweave {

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

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  Vec2Int m_Size;
  std::vector<Pixel> m_Pixels;
};

// A sprite or a line of text, rasterised at one size.
struct Raster {
  Bitmap bitmap;
  PixelRect opaqueCore;
  PixelRect extent;  // of a sprite: where it is not transparent
  Vec2Int anchor;    // of a text: where the middle of its baseline lies in the bitmap
  // Tells apart the rasters of a cache, for what is made from them; 0 when it is none of a cache's.
  std::uint64_t id = 0;
};

}  // namespace sumweave
