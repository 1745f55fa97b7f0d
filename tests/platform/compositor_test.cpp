#include "engine/platform/render/compositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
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

// A frame of stitches, as a button's is: shown along its rim and around one dot in its middle, where a row
// has two gaps, and transparent elsewhere, with a few rows wholly so.
Raster Stitches(Random& random, Vec2Int size) {
  Raster raster{Bitmap(size)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool isRim = (x < 3 || y < 3 || x >= size.x - 3 || y >= size.y - 3) && y % 7 != 5;
      const bool isDot = y == size.y / 2 && x == size.x / 3;
      const auto alpha = static_cast<Pixel>(random.Range(1, 255));
      if (isRim || isDot) raster.bitmap.Row(y)[x] = alpha << 24 | (alpha / 2) * 0x010101;
    }
  }
  raster.rowExtents = raster.bitmap.FindRowExtents();
  raster.rowGaps = raster.bitmap.FindRowGaps();
  raster.visible = VisibleSquares(raster.bitmap);
  return raster;
}

// A tinted picture that fetches its columns by runs is laid over only along those that may show anything,
// which must leave what painting the whole of each row leaves: stretched, tiled or shrunk, with its rows
// repeated or not, and painted whole or in part.
TEST(CompositorTest, AFramesEmptyRunsAreLeftAsTheyAre) {
  Random random(5);
  const Raster shown = Stitches(random, {40, 30});
  Raster whole = shown;
  whole.rowGaps.clear();
  struct Case {
    AxisLayout across;
    AxisLayout down;
    PixelRect area;
  };
  const Case cases[] = {
      {{150, 12, 12}, {30}, {0, 0, 160, 50}},        {{150, 12, 12, true}, {45, 8, 8}, {0, 0, 160, 50}},
      {{150, 12, 12, true}, {30}, {31, 4, 120, 40}}, {{200, 12, 12}, {25, 9, 9}, {3, 2, 170, 58}},
      {{97, 0, 0, true}, {30}, {10, 0, 90, 45}},
  };
  const Vec2Int corner{4, 6};
  for (const auto& [across, down, area] : cases) {
    const auto layerOf = [&](const Raster& raster) {
      const Picture picture(raster, across, down);
      return Layer{picture,
                   Layer::Snapped{corner},
                   PixelRect::At(corner, picture.Size()),
                   {},
                   Color{0.3f, 0.6f, 0.9f, 0.45f}};
    };
    const Layer byRuns = layerOf(shown);
    ASSERT_TRUE(byRuns.picture.FetchesByRuns()) << across.length;
    const Layer byRows = layerOf(whole);
    ASSERT_FALSE(byRows.picture.FetchesByRuns());

    const Bitmap below = Noise(random, {170, 60});
    Bitmap painted = below;
    Compositor(painted.View()).PaintOver(area, {&byRuns, 1});
    Bitmap expected = below;
    Compositor(expected.View()).PaintOver(area, {&byRows, 1});
    ASSERT_FALSE(expected == below);
    for (int y = 0; y < below.Size().y; ++y) {
      for (int x = 0; x < below.Size().x; ++x)
        ASSERT_EQ(painted.Row(y)[x], expected.Row(y)[x]) << across.length << " at " << x << "," << y;
    }
  }
}

constexpr Vec2Int kPaintedSize{160, 160};

// White spokes that fade outwards, as rays have, within a circle well inside the raster's corners.
Raster WhiteRays(Random& random) {
  constexpr int kSide = 64;
  constexpr float kSpokes = 7;
  Raster raster{Bitmap({kSide, kSide})};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - Vec2{kSide / 2.0f, kSide / 2.0f};
      const float turn = std::atan2(offset.y, offset.x) / (2 * std::numbers::pi_v<float>)*kSpokes;
      const float distance = offset.Length();
      if (distance > 29 || std::abs(turn - std::round(turn)) > 0.15f) continue;
      const auto alpha =
          static_cast<Pixel>(std::lround(255 * (1 - distance / 40) * random.Range(0.8f, 1.0f)));
      raster.bitmap.Row(y)[x] = alpha * 0x01010101u;
    }
  }
  raster.visible = VisibleSquares(raster.bitmap);
  raster.alphas = AlphasIfWhite(raster.bitmap);
  raster.reach = ReachFromMiddle(raster.bitmap.FindRowExtents(), raster.bitmap.Size());
  return raster;
}

// The raster turned by `degrees` and scaled about the middle of the frame, as the builder lays it out.
Layer TurnedAboutTheMiddle(const Raster& raster, float degrees, Vec2 scale) {
  const Vec2 middle = ToVec2(raster.bitmap.Size()) * 0.5f;
  const Affine pictureToFrame =
      Affine::From(ToVec2(kPaintedSize) * 0.5f, degrees, scale) * Affine{{1, 0}, {0, 1}, Vec2{} - middle};
  const PixelRect bounds = PixelRect::Nearest(pictureToFrame.Bounds({{}, ToVec2(raster.bitmap.Size())}))
                               .Grown(1)
                               .Intersection(PixelRect::At({}, kPaintedSize));
  return {Picture(raster),
          Layer::Transformed{*pictureToFrame.Inverse(), bounds.left},
          bounds,
          {},
          Color::Hex(0xFFCC33, 0.8f)};
}

TEST(BitmapTest, TheReachFromTheMiddleIsThatOfTheFarthestCornerOfAnythingShown) {
  const std::pair<Vec2Int, float> cases[] = {
      {{0, 0}, std::sqrt(50.0f)}, {{5, 5}, std::sqrt(2.0f)}, {{9, 4}, std::sqrt(26.0f)}};
  EXPECT_EQ(ReachFromMiddle(Bitmap({10, 10}).FindRowExtents(), {10, 10}), 0);
  for (const auto& [pixel, reach] : cases) {
    Bitmap bitmap({10, 10});
    bitmap.Row(pixel.y)[pixel.x] = 0x01010101;
    EXPECT_FLOAT_EQ(ReachFromMiddle(bitmap.FindRowExtents(), {10, 10}), reach) << pixel.x << "," << pixel.y;
  }
}

TEST(BitmapTest, TheShareOfSquaresShowingWithinACircleCountsThoseWhoseMiddlesLieWithin) {
  // Of a bitmap of 2 by 2 squares, the circle of 6 about its middle holds the middles of all four, and that
  // of 1 none. A pixel is seen by the squares that read its own and those before it.
  const std::tuple<std::optional<Vec2Int>, float, float> cases[] = {{Vec2Int{0, 0}, 6, 0.25f},
                                                                    {Vec2Int{15, 0}, 6, 0.5f},
                                                                    {Vec2Int{15, 15}, 6, 1},
                                                                    {std::nullopt, 6, 0},
                                                                    {std::nullopt, 1, 1}};
  for (const auto& [pixel, radius, share] : cases) {
    Bitmap bitmap({16, 16});
    if (pixel) bitmap.Row(pixel->y)[pixel->x] = 0x01010101;
    EXPECT_EQ(VisibleSquares(bitmap).ShareShowingWithin({8, 8}, radius), share) << radius;
  }
}

// Turned rays are walked only across the circle they fill, around the squares that show nothing there or
// through them, may be laid over a backdrop as it is copied, and may be painted in parts: each way must give
// the pixels of painting them whole over the backdrop, knowing nothing of where they are empty.
TEST(CompositorTest, TurnedRaysPaintAlikeWithinTheirCircleOverACopyAndInParts) {
  Random random(3);
  // As if few or most of the squares within their circle showed anything.
  Raster walked = WhiteRays(random);
  walked.shownWithinReach = 0;
  Raster sampledThrough = walked;
  sampledThrough.shownWithinReach = 1;
  Raster unknown = walked;
  unknown.reach.reset();
  const std::pair<float, Vec2> placements[] = {
      {0.3f, {1, 1}}, {45, {1, 1}}, {-77, {1.7f, 0.6f}}, {200, {0.5f, 0.5f}}, {33, {2.4f, 2.4f}}};
  for (const auto& [degrees, scale] : placements) {
    for (const Raster* rays : {&walked, &sampledThrough}) {
      const Bitmap backdrop = Noise(random, kPaintedSize);
      const PixelRect frame = backdrop.Bounds();
      Bitmap whole = backdrop;
      Compositor(whole.View()).PaintOver(frame, std::array{TurnedAboutTheMiddle(unknown, degrees, scale)});
      const Layer layer = TurnedAboutTheMiddle(*rays, degrees, scale);
      ASSERT_NE(whole, backdrop);

      Bitmap withinCircle = backdrop;
      Compositor(withinCircle.View()).PaintOver(frame, std::span(&layer, 1));
      EXPECT_EQ(withinCircle, whole) << degrees;

      Bitmap overCopy = Noise(random, kPaintedSize);
      Compositor(overCopy.View()).CopyUnder(backdrop, {}, frame, layer);
      EXPECT_EQ(overCopy, whole) << degrees;

      Bitmap inParts = backdrop;
      Compositor parts(inParts.View());
      const Vec2Int cut{layer.bounds.left + layer.bounds.Width() / 3,
                        layer.bounds.top + layer.bounds.Height() / 2};
      for (const PixelRect& part :
           {PixelRect{0, 0, cut.x, frame.bottom}, PixelRect{cut.x, 0, frame.right, cut.y},
            PixelRect{cut.x, cut.y, frame.right, frame.bottom}})
        parts.PaintOver(part, std::span(&layer, 1));
      EXPECT_EQ(inParts, whole) << degrees;
    }
  }
}

}  // namespace
}  // namespace sumweave
