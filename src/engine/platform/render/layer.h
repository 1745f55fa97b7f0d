#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/platform/render/picture.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// A draw command worked out in the frame's pixels, ready to paint.
struct Layer {
  // The picture lies pixel on pixel, which is both the sharpest and the quickest way.
  struct Snapped {
    Vec2Int corner;
  };
  struct Transformed {
    Affine frameToPicture;
  };
  // Positions are in the frame's pixels and `uv` in the picture's.
  struct Mesh {
    std::vector<Vertex> vertices;
  };
  // The tint goes from the layer's colour to `endColor` as the x of the mapped point goes from 0 to 1.
  struct Gradient {
    Color endColor;
    Affine frameToProgress;
  };
  struct Mask {
    const Bitmap* bitmap;
    Vec2Int corner;
    // Where each row of the bitmap lets anything through; empty until its sprite is drawn.
    std::span<const RowExtent> rows;
  };

  Picture picture;
  std::variant<Snapped, Transformed, Mesh> placement;
  PixelRect bounds;  // nothing is painted outside
  PixelRect opaque;  // hides whatever lies beneath
  Color color;
  float grey = 0;
  std::optional<Gradient> gradient;
  std::optional<Mask> mask;
  // Its mask lets none of it through, so it changes nothing, wherever its bounds lie.
  bool isMaskedOut = false;
};

// What a layer laid pixel on pixel shows, in values that outlive the rasters that it was made of, so that
// a frame can be told from the one before without painting either. Two equal looks paint the same pixels:
// a cache never gives a raster's id to another, and the rest is the layer's own. What the layer hides is
// left out, since a sprite drawn since the last frame has found its opaque core, which changes what is
// painted beneath it but not what is seen.
struct SnappedLook {
  std::uint64_t raster = 0;
  SharedTable columns;
  SharedTable rows;
  Vec2Int corner;
  PixelRect bounds;
  Color color;
  float grey = 0;
  std::optional<Layer::Gradient> gradient;

  friend bool operator==(const SnappedLook& a, const SnappedLook& b);
};

}  // namespace sumweave
