#pragma once

#include <cstdint>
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

 private:
  void PaintAround(const Layer& layer, const PixelRect& area, std::span<const Layer* const> covers);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Snapped& placement);
  // Lays the row at `y` of a layer that shows its pixels as they are, whose opaque part, from `solid.left` to
  // `solid.right`, is fetched straight into the target, or copied from the row above when `isRepeat`.
  void PutFetched(const Layer& layer, const PixelRect& area, const PixelRect& solid, Vec2Int start, int y,
                  bool isRepeat);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement);
  // The same for a plain layer of a picture that HasAlphas.
  void PaintAlphas(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement);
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
