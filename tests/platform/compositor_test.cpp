#include "engine/platform/render/compositor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace sumweave {
namespace {

// A raster whose middle is opaque and whose rim is partly covering, as a button's face is.
Raster Face(Random& random, Vec2Int size) {
  Raster raster{Bitmap(size)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool isRim = x < 2 || y < 2 || x >= size.x - 2 || y >= size.y - 2;
      const auto alpha = static_cast<Pixel>(isRim ? random.Range(0, 255) : 255);
      const auto channel = [&] { return static_cast<Pixel>(random.Range(0, static_cast<int>(alpha))); };
      raster.bitmap.Row(y)[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  raster.opaqueCore = {2, 2, size.x - 2, size.y - 2};
  return raster;
}

Bitmap Noise(Random& random, Vec2Int size) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.Row(y)[x] = static_cast<Pixel>(random.Next()) | 0xFF000000;
  }
  return bitmap;
}

// What a layer hides is laid straight from its picture, which must give what blending it there gives: with
// its columns shown as they are, stretched in runs or one by one, its rows repeated, and painted whole or in
// part.
TEST(CompositorTest, WhatALayerHidesIsPaintedAsBlendingItWouldBe) {
  Random random(23);
  const Raster raster = Face(random, {24, 10});
  struct Case {
    AxisLayout across;
    AxisLayout down;
    PixelRect area;
  };
  const Case cases[] = {
      {{24}, {10}, {0, 0, 40, 30}},
      {{90, 4, 4}, {23, 3, 3}, {0, 0, 100, 30}},
      {{90, 4, 4, true}, {10}, {7, 4, 60, 12}},
      {{31, 3, 5}, {40, 2, 2}, {12, 9, 30, 28}},
      {{23, 1, 1}, {9, 1, 1}, {0, 0, 100, 30}},
  };
  const Vec2Int corner{5, 3};
  for (const auto& [across, down, area] : cases) {
    const Picture picture(raster, across, down);
    const PixelRect bounds = PixelRect::At(corner, picture.Size());
    Layer hiding{picture, Layer::Snapped{corner}, bounds, picture.OpaqueCore().Moved(corner)};
    ASSERT_FALSE(hiding.opaque.IsEmpty());
    Layer blended = hiding;
    blended.opaque = {};

    const Bitmap below = Noise(random, {100, 50});
    Bitmap painted = below;
    Compositor(painted.View()).PaintOver(area, {&hiding, 1});
    Bitmap expected = below;
    Compositor(expected.View()).PaintOver(area, {&blended, 1});
    for (int y = 0; y < below.Size().y; ++y) {
      for (int x = 0; x < below.Size().x; ++x)
        ASSERT_EQ(painted.Row(y)[x], expected.Row(y)[x])
            << across.length << "x" << down.length << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace sumweave
