#pragma once

#include <optional>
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
  };

  Picture picture;
  std::variant<Snapped, Transformed, Mesh> placement;
  PixelRect bounds;  // nothing is painted outside
  PixelRect opaque;  // hides whatever lies beneath
  Color color;
  float grey = 0;
  std::optional<Gradient> gradient;
  std::optional<Mask> mask;
};

}  // namespace sumweave
