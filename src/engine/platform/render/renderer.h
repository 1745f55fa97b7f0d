#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/platform/render/backdrops.h"
#include "engine/platform/render/damage.h"
#include "engine/platform/render/layer_builder.h"
#include "engine/platform/render/raster_cache.h"
#include "engine/platform/render/snapshot_rasters.h"

namespace sumweave {

// A sprite at `scale` times its own size, as a mesh shows it.
struct ScaledSprite {
  const Sprite* sprite = nullptr;
  float scale = 1;
};

// Keeps a bitmap of the canvas up to date with the draw lists it is given.
//
// It paints with the processor alone. Most frames of a puzzle change a few small patches, and repainting just
// those is quicker than a GPU driver is to start, takes a fraction of its memory, and gives every machine and
// every test the same pixels. It remembers sprites by address, so it must not be used across launches.
class Renderer {
 public:
  // How the frame shows a command that changed in it: where its layer paints, and its look when it lies
  // pixel on pixel from a raster of the cache.
  struct Sight {
    PixelRect bounds;
    std::optional<SnappedLook> look;
  };
  // Of the commands that changed, by their index in the list.
  using Looks = std::vector<std::pair<std::size_t, Sight>>;

  // Filtered pictures are kept within `filteredBudget` bytes, as RasterCache says.
  Renderer(SystemFonts& fonts, Vec2 canvasSize, Vec2Int frameSize,
           std::size_t filteredBudget = RasterCache::kFilteredBudget);

  // The next Render paints everything.
  void Resize(Vec2Int frameSize);
  // From now on paints into pixels that another owns, such as the part of a window that shows the frame, with
  // no frame of its own. They hold what it painted there last, unless `isFresh`. Resize takes it back to a
  // frame of its own.
  void PaintInto(PixelView canvas, bool isFresh);
  // Returns the areas of the frame that it painted, until the next Render: none when the list shows the same
  // pixels as the previous one, as when what changed moved by less than a pixel. Given how BuildDrawList
  // changed the list shown last where it stands, it looks only at the commands that it changed.
  const std::vector<PixelRect>& Render(const DrawList& list, const DrawListEdits& edits = {});
  // Whether any command of the list shown is resizing, and so drawn for now from a raster of its steady
  // scale, which a frame at rest draws afresh.
  bool ShowsResizing() const { return m_ResizingCount > 0; }
  // Empty while it paints into another's pixels.
  const Bitmap& Frame() const { return m_Frame; }
  Vec2Int FrameSize() const { return m_Canvas ? m_Canvas->Size() : m_Frame.Size(); }

  // Rasterises on helper threads what a frame would otherwise rasterise when it first shows these sprites or
  // this command at rest, and holds it for the rest of the launch. A frame that needs it sooner waits for it.
  void Prepare(std::span<const ScaledSprite> sprites);
  void Prepare(DrawCommand command);
  // At rest: forgets the rasters that neither the frame shown nor any frame since frame number `frame` used,
  // but those prepared for the launch. A loop that comes round again finds its own.
  void ForgetUnused(std::uint64_t frame);
  std::uint64_t FrameNumber() const { return m_Cache.FrameNumber(); }
  std::size_t CachedByteCount() const { return m_Cache.ByteCount(); }
  // The sprites filtered for animations that may show them again, kept until it is told that nothing will
  // soon.
  std::size_t FilteredByteCount() const { return m_Cache.FilteredByteCount(); }
  void ForgetFiltered() { m_Cache.ForgetFiltered(); }
  // The small sliced or stretched pictures that frames running showed, stretched once for the next.
  std::size_t StretchedByteCount() const { return m_Cache.StretchedByteCount(); }
  std::vector<Vec2Int> CachedSizesOf(const Sprite& sprite) const { return m_Cache.SizesOf(sprite); }
  // The snapshots' pictures held for the frames that show them.
  std::size_t SnapshotCount() const { return m_Snapshots.Count(); }
  // What lies beneath the areas that have been changing, kept for their next frames.
  std::size_t BackdropByteCount() const { return m_Backdrops.ByteCount(); }
  // Nothing is changing for a while: frees what only helps from one changing frame to the next.
  void Rest() { m_Backdrops.Forget(); }

 private:
  LayerBuilder Builder() { return LayerBuilder(m_Cache, m_CanvasSize, FrameSize(), &m_Snapshots); }
  PixelView Canvas() { return m_Canvas ? *m_Canvas : m_Frame.View(); }
  // Layers built already, by the index of their command, in the list's order.
  using BuiltLayers = std::vector<std::pair<std::size_t, std::optional<Layer>>>;
  // Layers that frames built for the commands of the list shown, by their index there. A command that has
  // not changed since is painted from its layer as it was, with no rebuilding, while the cache's era lasts:
  // none of the rasters that they are made of has been forgotten or redrawn since.
  struct KeptLayers {
    std::vector<std::optional<Layer>> layers;
    std::uint64_t era = 0;

    const Layer* Find(std::size_t command) const {
      return command < layers.size() && layers[command] ? &*layers[command] : nullptr;
    }
    void Forget(std::size_t command) {
      if (command < layers.size()) layers[command].reset();
    }
    void Clear() { layers.clear(); }
  };
  // A list to paint, with each command's reach, whether it changed since the frame painted over, and the
  // layers that are built already, which painting takes. Given the layers kept for the list shown, which
  // this one stands as, it paints each unchanged command from its layer there, if it has one.
  struct Painting {
    const DrawList& list;
    std::span<const PixelRect> reaches;
    std::span<const char> isChanged;
    BuiltLayers& built;
    const KeptLayers* kept = nullptr;
  };
  // What a frame changes on screen: where, how it shows the commands that changed and their layers, and which
  // of its commands those are.
  struct Sighting {
    Damage damage;
    Looks looks;
    BuiltLayers built;
    std::vector<char> isChanged;
  };
  // Whether `edits` say how the list differs from the one shown.
  bool IsEditOfShown(const DrawList& list, const DrawListEdits& edits) const;
  // Sets `changes` to those of commands edited where they stand.
  void EditedChanges(const DrawList& list, std::span<const std::size_t> edited,
                     std::vector<Change>& changes) const;
  // Where the list's commands reach. Those that the `sources` of the changes since the frame shown name
  // reach where they did; with none, all are worked out.
  std::vector<PixelRect> ReachesOf(const DrawList& list, std::span<const std::size_t> sources = {});
  // Sets `reaches` to the same, for the list shown with the `changes` made where they stand.
  void ReachesAfter(std::span<const Change> changes, std::vector<PixelRect>& reaches);
  // Compares the list with the frame shown, whose `changes` it has, and whose commands reach `reaches`.
  // The sighting lasts until the next, and keeps its memory for it.
  Sighting& See(std::span<const Change> changes, const DrawList& list, std::span<const PixelRect> reaches);
  // The looks of the next list shown: those of its `changed` commands, and of each unchanged one, from the
  // `sources` of the changes, the one it had. It takes them from `changed` and from those of the list shown,
  // and fills a spare list, which the list shown's can trade places with.
  Looks& KeptLooks(Looks& changed, std::span<const std::size_t> sources);
  // The same, where the `changes` were made where they stand.
  Looks& LooksAfter(Looks& changed, std::span<const Change> changes);
  // Paints what the list shows onto `frame` over the `damage`, keeping `backdrops` for the areas that go on
  // changing, if given.
  void PaintOver(PixelView frame, const Damage& damage, Painting painting, Backdrops* backdrops);
  // Paints the snapshot that the command shows, if it is shown for the first time.
  void PaintSnapshot(const DrawCommand& command);
  // Whether a command's layer can be painted again in a later frame in which the command is unchanged:
  // built from rasters that the cache keeps, and not from whatever it happened to hold, as a resizing
  // command's near raster, or a turned picture that the cache may filter once it has been asked again.
  bool IsKeepable(const DrawCommand& command, const Layer& layer) const;
  // Keeps this frame's layers for the next, if every raster they were made of is still as it was in `era`,
  // in place of those of the commands that the `changes` made.
  void KeepLayers(const DrawList& list, std::span<const Change> changes, std::uint64_t era);

  RasterCache m_Cache;
  SnapshotRasters m_Snapshots;
  Backdrops m_Backdrops;
  // What a frame paints with, kept for the next so that painting allocates nothing.
  Compositor::Scratch m_Painting;
  std::vector<Layer> m_Layers;
  std::vector<std::size_t> m_LayerCommands;
  KeptLayers m_Kept;
  Sighting m_Seen;
  Vec2 m_CanvasSize;
  Bitmap m_Frame;
  std::optional<PixelView> m_Canvas;
  DrawList m_Shown;
  std::vector<PixelRect> m_ShownReaches;
  Looks m_Looks;                       // of m_Shown
  std::uint64_t m_ShownList = 0;       // its number from BuildDrawList, if it had one
  std::ptrdiff_t m_ResizingCount = 0;  // of its commands
  bool m_IsBlank = true;
  // What a frame works out, kept for the next so that it allocates nothing while the list stands.
  ListChanges m_Changes;
  std::vector<PixelRect> m_Reaches;
  Looks m_NextLooks;
  const std::vector<PixelRect> m_NoAreas;
};

}  // namespace sumweave
