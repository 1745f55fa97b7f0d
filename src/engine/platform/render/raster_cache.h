#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/render/bitmap.h"
#include "engine/platform/render/picture.h"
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
  // The budget holds the filtered pictures of one cycle of both loops of the Home tab at 120 frames a second,
  // about 2.6 MiB: those of the play button's pulse, its label's among them, and the task button's turning
  // icons. With less, the two take turns to push each other out, and both are filtered afresh every cycle.
  static constexpr std::size_t kFilteredBudget = 3 * 1024 * 1024;

  // With a `filteredBudget` of 0, it keeps no filtered picture, and what is filtered is painted as it is.
  explicit RasterCache(SystemFonts& fonts, std::size_t filteredBudget = kFilteredBudget);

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
  // The raster of the sprite at `size` if it has been drawn; rasterises nothing, and is no use of it.
  const Raster* Drawn(const Sprite& sprite, Vec2Int size) const;
  // In white, with `scale` pixels to each of the text's units.
  const Raster& OfText(const TextDraw& text, float scale);
  // What a small picture of one of its rasters shows through `frameToPicture` over `area` of the frame,
  // filtered and kept: a looping animation shows the same scales in each cycle, and from its second on copies
  // them. Absent when it is not kept: when the raster is not drawn yet, the area is large, or what is kept
  // would go beyond its budget.
  const Raster* OfFiltered(const Picture& picture, const Affine& frameToPicture, const PixelRect& area);
  // The pixels of a small picture that stretches or slices a drawn raster across, for Picture::FetchFrom,
  // once two frames running have asked for it, as they do for a tip that hops on whole pixels: the picture
  // is then stretched once, not in every frame. Absent until then, for a large picture, and beyond its
  // budget. Kept until a rest forgets it with the rasters, which changes the era.
  const Raster* OfStretched(const Picture& picture);
  std::size_t StretchedByteCount() const { return m_StretchedByteCount; }
  // A picture of the raster laid out as `across` and `down` say, or pixel for pixel, with tables that are
  // made once and kept while frames use them.
  Picture PictureOf(const Raster& raster, const AxisLayout& across, const AxisLayout& down);
  Picture PictureOf(const Raster& raster);
  // Forgets the filtered pictures, when nothing is likely to show them again soon.
  void ForgetFiltered();

  // Forgets the longest unused rasters beyond `byteBudget`, but none that this frame used.
  void EndFrame(std::size_t byteBudget);
  std::size_t ByteCount() const { return m_ByteCount; }
  std::size_t FilteredByteCount() const { return m_FilteredByteCount; }
  // Forgets every raster and filtered picture that no frame has used since frame number `frame`, but the
  // rasters held for the launch.
  void ForgetUnusedSince(std::uint64_t frame);
  // The number of the frame being drawn, which EndFrame counts on.
  std::uint64_t FrameNumber() const { return m_Frame; }
  // Changes whenever a sprite or text raster that it handed out is drawn or forgotten. While it stays the
  // same, every such raster is where and as it was, and what was made of them is as it would be made now.
  std::uint64_t Era() const { return m_Era; }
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

  // A picture filtered through an exact map onto an exact area. Its tables are kept with it, and a picture
  // with the same ones is known at once to show the same columns and rows.
  struct FilteredKey {
    std::uint64_t source;
    SharedTable columns;
    SharedTable rows;
    Affine frameToPicture;
    PixelRect area;
  };
  struct Filtered {
    FilteredKey key;
    // Of a white picture, as most that are tinted are, only the alphas are kept.
    std::vector<std::uint8_t> alphas;
    Raster raster;
    std::uint64_t usedInFrame = 0;

    std::size_t ByteCount() const { return alphas.size() + raster.bitmap.ByteCount(); }
  };

  // A picture by its raster and tables, which the key keeps, so that no other table takes their place.
  struct StretchedKey {
    std::uint64_t source;
    SharedTable columns;
    SharedTable rows;

    friend bool operator<(const StretchedKey& a, const StretchedKey& b) {
      return std::tuple(a.source, a.columns.get(), a.rows.get()) <
             std::tuple(b.source, b.columns.get(), b.rows.get());
    }
    friend bool operator==(const StretchedKey& a, const StretchedKey& b) {
      return a.source == b.source && a.columns == b.columns && a.rows == b.rows;
    }
  };

  const Raster& Lookup(auto& entries, const auto& key, auto rasterise);
  bool IsDrawn(const Raster& raster) const;
  // Puts a drawing in the place of the blank raster that stood for it.
  void Fill(Raster& blank, Raster drawn);
  // A raster of what is kept, which lasts until EndFrame.
  const Raster& Unpacked(const Filtered& filtered);
  // A raster of that size, from those unpacked in the last frame if there are any, with the memory of one of
  // the same size or larger where there is one. Its pixels are to be set.
  std::unique_ptr<Raster> SpareOfSize(Vec2Int size);
  // Keeps a few of this frame's unpacked rasters for the next frame.
  void KeepSpareUnpacked();
  // Of a picture filtered anew.
  const Raster& Keep(Filtered& filtered, Bitmap bitmap);
  void ForgetStaleFiltered();
  // Of the filtered pictures and the tables.
  void ForgetFilteredUnusedSince(std::uint64_t frame);
  const SharedTable& TableOf(int sourceLength, const AxisLayout& axis, RowExtent alike);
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
  // By typeface, size, spread and text; found by a view of the text, which copies nothing.
  std::map<std::tuple<Typeface, int, int, std::u32string>, Entry, std::less<>> m_Texts;
  // By a hash of their keys. Of two keys with one hash, only the first is kept.
  std::unordered_map<std::uint64_t, Filtered> m_Filtered;
  // By the length laid out, the length, borders and tiling of the layout, and the source's alike columns,
  // with the frame that last used it.
  std::map<std::tuple<int, int, int, int, bool, int, int>, std::pair<SharedTable, std::uint64_t>> m_Tables;
  // Stretched pictures, and those that the last frame and this one asked for and that are not yet.
  std::map<StretchedKey, Entry> m_Stretched;
  std::vector<StretchedKey> m_StretchAskedBefore;
  std::vector<StretchedKey> m_StretchAsked;
  std::size_t m_StretchedByteCount = 0;
  // The rasters of this frame's filtered pictures, which keep their places while the frame lasts.
  std::vector<std::unique_ptr<Raster>> m_Unpacked;
  std::vector<std::unique_ptr<Raster>> m_SpareUnpacked;
  std::uint64_t m_LastId = 0;
  std::uint64_t m_LastForgetting = 0;
  std::size_t m_ByteCount = 0;
  std::size_t m_FilteredByteCount = 0;
  std::size_t m_HeldByteCount = 0;
  bool m_IsHolding = false;
  std::size_t m_FilteredBudget;
  std::uint64_t m_Frame = 0;
  std::uint64_t m_Era = 0;
};

}  // namespace sumweave
