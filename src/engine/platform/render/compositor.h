#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/render/layer.h"

namespace sumweave {

// Paints layers onto a frame, or onto a part of one, a row at a time.
class Compositor {
 public:
  // What painting works in besides the target. Kept from one frame to the next, it spares painting any
  // allocation.
  struct Scratch {
    std::vector<Pixel> pixels;
    std::vector<std::uint8_t> alphas;
    std::vector<Picture::SampleRun> runs;
    std::vector<const Layer*> covers;
  };

  // The frame's pixel at `corner` is `target`'s first; areas are given in the frame's pixels, and must lie
  // within the target.
  Compositor(PixelView target, Vec2Int corner, Scratch& scratch);
  // The same with a scratch of its own.
  explicit Compositor(PixelView target, Vec2Int corner = {});
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Paints `area` afresh from `layers`, back to front, leaving out what later ones hide.
  void Repaint(const PixelRect& area, std::span<const Layer> layers);
  // The same, over what the area shows already.
  void PaintOver(const PixelRect& area, std::span<const Layer> layers);
  // Copies `area` from `pixels`, whose first pixel is the frame's pixel at `corner`.
  void Copy(const Bitmap& pixels, Vec2Int corner, const PixelRect& area);
  // Whether the first of `layers` is a plain turned one of white, laid over from its alphas alone, as rays
  // are, and none of them hides enough of `area` to be painted around.
  static bool CanCopyUnder(const PixelRect& area, std::span<const Layer> layers);
  // The same as Copy, and lays the first of such layers over what it copies in the same pass, as PaintOver
  // would but for other layers that hide any of the area.
  void CopyUnder(const Bitmap& pixels, Vec2Int corner, const PixelRect& area, const Layer& layer);

 private:
  // A turned layer's rows are walked from `rowsFrom` there.
  void PaintAround(const Layer& layer, const PixelRect& area, std::span<const Layer* const> covers,
                   int rowsFrom);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Snapped& placement);
  // Lays the row at `y` of a layer that shows its pixels as they are, whose opaque part, from `solid.left` to
  // `solid.right`, is fetched straight into the target, or copied from the row above when `isRepeat`.
  // Lays the row `y` of `area` of a plain tinted layer whose picture FetchesByRuns, from its pixel `start`,
  // only along the runs that may show anything, as the scratch holds them.
  void TintShownRunsOver(const Layer& layer, const PixelRect& area, Vec2Int start, int y, Pixel tint);
  void PutFetched(const Layer& layer, const PixelRect& area, const PixelRect& solid, Vec2Int start, int y,
                  bool isRepeat);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement);
  // The same for a plain layer of a picture that HasAlphas.
  void PaintAlphas(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement);
  // How the rows of such a layer are laid over: with its tint packed, fetching ahead what a row a few below
  // will read, and within the circle of its picture's pixels that may show anything, where that is known;
  // walked around the squares of the picture that show nothing, or sampled whole where they are few.
  struct AlphaRows {
    Layer::Transformed placement;
    Pixel tint;
    Vec2Int ahead;
    Vec2 middle;
    std::optional<float> reach;
    bool isWalked;
  };
  static AlphaRows AlphaRowsOf(const Layer& layer, const Layer::Transformed& placement);
  // Lays the runs of such a layer's row at `y` of `area` that may show anything over `under`, the pixels
  // beneath the area's row, into the frame, and copies the rest of `under` into it: with `under` in the
  // frame itself, it only lays them over.
  void LayAlphasRow(const Layer& layer, const AlphaRows& rows, const PixelRect& area, int y,
                    const Pixel* under);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Mesh& mesh);
  void PaintTriangle(const Layer& layer, const PixelRect& area, Vertex a, Vertex b, Vertex c);
  // Applies the layer's grey and tint to the row of `area` at `y`.
  const Pixel* Shade(const Layer& layer, const Pixel* pixels, const PixelRect& area, int y);
  void Put(const Layer& layer, const Pixel* pixels, Vec2Int start, int count);
  Pixel* Out(Vec2Int pixel) { return m_Target.Row(pixel.y - m_Corner.y) + (pixel.x - m_Corner.x); }

  PixelView m_Target;
  Vec2Int m_Corner;
  Scratch m_Own;
  Scratch& m_Scratch;
};

}  // namespace sumweave
