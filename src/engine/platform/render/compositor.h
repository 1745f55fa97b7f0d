#pragma once

#include <span>
#include <vector>

#include "engine/platform/render/layer.h"

namespace sumweave {

// Paints layers onto a frame, a row at a time.
class Compositor {
 public:
  explicit Compositor(PixelView frame);

  // Paints `area` afresh from `layers`, back to front, leaving out what later ones hide.
  void Repaint(const PixelRect& area, std::span<const Layer> layers);

 private:
  void PaintAround(const Layer& layer, const PixelRect& area, std::span<const Layer* const> covers);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Snapped& placement);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement);
  void Paint(const Layer& layer, const PixelRect& area, const Layer::Mesh& mesh);
  void PaintTriangle(const Layer& layer, const PixelRect& area, Vertex a, Vertex b, Vertex c);
  // Applies the layer's grey and tint to the row of `area` at `y`.
  const Pixel* Shade(const Layer& layer, const Pixel* pixels, const PixelRect& area, int y);
  void Put(const Layer& layer, const Pixel* pixels, Vec2Int start, int count);

  PixelView m_Frame;
  std::vector<Pixel> m_Scratch;
};

}  // namespace sumweave
