#pragma once

#include <optional>

#include "engine/platform/render/layer.h"

namespace sumweave {

class RasterCache;
class SnapshotRasters;

// Turns draw commands into layers: chooses the size at which to rasterise each, and snaps what is upright.
class LayerBuilder {
 public:
  // The canvas fills the frame. A mesh textured with a snapshot that `snapshots` lacks is left out.
  LayerBuilder(RasterCache& cache, Vec2 canvasSize, Vec2Int frameSize,
               const SnapshotRasters* snapshots = nullptr);

  // The pixels that a command may touch. Rasterises nothing.
  PixelRect Reach(const DrawCommand& command) const;
  // Absent when there is nothing to see.
  std::optional<Layer> Build(const DrawCommand& command) const { return Build(command, Reach(command)); }
  // The same, given the command's reach as worked out before, while the canvas and the frame were as now.
  std::optional<Layer> Build(const DrawCommand& command, const PixelRect& reach) const;
  // What the layer shows, when it lies pixel on pixel, unmasked, from a raster of the cache. Absent for any
  // other, which is not told from the layer of the frame before.
  std::optional<SnappedLook> LookOf(const Layer& layer) const;
  // The size in pixels of something unscaled that measures `size` on the canvas.
  Vec2Int ToRasterSize(Vec2 size) const;

 private:
  std::optional<Layer> Build(const DrawCommand& command, const SpriteDraw& draw) const;
  std::optional<Layer> Build(const DrawCommand& command, const TextDraw& draw) const;
  std::optional<Layer> Build(const DrawCommand& command, const MeshDraw& draw) const;
  // Where the mask of a masked command lies, and where it may let anything through.
  PixelRect MaskPlace(const DrawCommand& command) const;
  PixelRect MaskReach(const DrawCommand& command) const;
  // A filtered layer, taken from a picture filtered the same way before when there is one.
  Layer Reused(Layer layer) const;
  // Shown at `size`. Where the sprite has no borders, its raster spans `rasterSize`, or else `size`.
  Picture PictureOf(const SpriteDraw& draw, Vec2Int size, Vec2 pixelsPerUnit,
                    std::optional<Vec2Int> rasterSize = std::nullopt) const;

  RasterCache& m_Cache;
  const SnapshotRasters* m_Snapshots;
  Affine m_CanvasToFrame;
  float m_PixelsPerUnit;
  PixelRect m_Frame;
};

}  // namespace sumweave
