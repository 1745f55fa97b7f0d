#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/platform/render/bitmap.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

class SystemFonts;

// Sprites and lines of text, rasterised at the sizes shown. What it returns stays valid until EndFrame.
class RasterCache {
 public:
  explicit RasterCache(SystemFonts& fonts);

  // One white pixel.
  const Raster& Plain() const { return m_Plain; }
  const Raster& OfSprite(const Sprite& sprite, Vec2Int size);
  // A raster of the sprite that would look good if it were scaled to `size`, if there happens to be one.
  const Raster* FindNear(const Sprite& sprite, Vec2 size);
  // In white, with `scale` pixels to each of the text's units.
  const Raster& OfText(const TextDraw& text, float scale);

  // Forgets the longest unused rasters beyond `byteBudget`, but none that this frame used.
  void EndFrame(std::size_t byteBudget);
  std::size_t ByteCount() const { return m_ByteCount; }

 private:
  struct Entry {
    Raster raster;
    std::uint64_t usedInFrame = 0;
  };

  const Raster& Lookup(auto& entries, const auto& key, auto rasterise);

  SystemFonts& m_Fonts;
  Raster m_Plain;
  std::map<std::pair<const Sprite*, Vec2Int>, Entry> m_Sprites;
  // By typeface, size, spread and text.
  std::map<std::tuple<Typeface, int, int, std::u32string>, Entry> m_Texts;
  std::size_t m_ByteCount = 0;
  std::uint64_t m_Frame = 0;
};

}  // namespace sumweave
