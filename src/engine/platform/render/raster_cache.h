#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/platform/render/bitmap.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

class SystemFonts;

// Sprites and lines of text, rasterised at the sizes shown. What it returns stays valid until EndFrame.
//
// A sprite that it has not drawn at that size before comes back blank, with the size it will have and no
// opaque core, and is drawn by FinishSprites. So the sprites that a frame first shows are drawn side by side
// on as many processors as there are, and none is drawn twice.
class RasterCache {
 public:
  explicit RasterCache(SystemFonts& fonts);

  // One white pixel.
  const Raster& Plain() const { return m_Plain; }
  const Raster& OfSprite(const Sprite& sprite, Vec2Int size);
  // Draws every sprite handed out blank since the last call. Must come before any of them is painted.
  void FinishSprites();
  // The same, but the held ones are drawn on helper threads while the frames go on. A frame that shows one
  // before it is done waits for it in FinishSprites.
  void FinishSpritesLater();
  // Keeps every sprite that `draw` asks for for the rest of the launch, beyond the budget of EndFrame.
  void HoldWhile(const std::function<void()>& draw);
  // A raster of the sprite that would look good if it were scaled to `size`, if there happens to be one.
  const Raster* FindNear(const Sprite& sprite, Vec2 size);
  // In white, with `scale` pixels to each of the text's units.
  const Raster& OfText(const TextDraw& text, float scale);

  // Forgets the longest unused rasters beyond `byteBudget`, but none that this frame used.
  void EndFrame(std::size_t byteBudget);
  std::size_t ByteCount() const { return m_ByteCount; }
  // Forgets every raster that no frame has used since frame number `frame`, but those held for the launch.
  void ForgetUnusedSince(std::uint64_t frame);
  // The number of the frame being drawn, which EndFrame counts on.
  std::uint64_t FrameNumber() const { return m_Frame; }
  // The sizes at which it has the sprite now, smallest first.
  std::vector<Vec2Int> SizesOf(const Sprite& sprite) const;

 private:
  struct Entry {
    Raster raster;
    std::uint64_t usedInFrame = 0;
    bool isHeld = false;
  };
  using SpriteKey = std::pair<const Sprite*, Vec2Int>;

  // Drawn on a helper thread, and put in its entry by the main thread.
  struct Drawing {
    SpriteKey key;
    std::future<std::optional<Raster>> raster;
  };

  const Raster& Lookup(auto& entries, const auto& key, auto rasterise);
  // Draws those handed out blank, side by side.
  void DrawUnfinished();
  // Puts the drawings that are done, or that this frame shows, in their entries.
  void TakeDrawings(bool isWaiting);

  SystemFonts& m_Fonts;
  Raster m_Plain;
  std::map<SpriteKey, Entry> m_Sprites;
  // Handed out blank, in the order asked for.
  std::vector<std::pair<SpriteKey, Raster*>> m_Unfinished;
  std::vector<Drawing> m_Drawings;
  // By typeface, size, spread and text.
  std::map<std::tuple<Typeface, int, int, std::u32string>, Entry> m_Texts;
  std::size_t m_ByteCount = 0;
  std::size_t m_HeldByteCount = 0;
  bool m_IsHolding = false;
  std::uint64_t m_Frame = 0;
};

}  // namespace sumweave
