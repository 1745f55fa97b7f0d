#include "engine/platform/render/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace sumweave {
namespace {

// An upright row is sampled a quicker way than a slanting one. Where a row slants by less than a sample's
// precision, the two ways must give the same pixels, inside the picture and across its edges.
TEST(PictureTest, AnUprightRowSamplesAsASlightlySlantingOneDoes) {
  Random random(7);
  Raster raster{Bitmap({9, 6})};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) raster.bitmap.Row(y)[x] = static_cast<Pixel>(random.Next());
  }
  Picture picture(raster, {13, 2, 2}, {6});
  picture.Mirror(true, false);
  constexpr float kLeast = 1.0f / 65536;
  constexpr int kLength = 16;
  const std::pair<Vec2, float> cases[] = {{{-2.3f, 0.75f}, 0.9f},  {{0.5f, 2.75f}, 1},
                                          {{12.9f, 4.25f}, -0.7f}, {{-1, 5.75f}, 1.3f},
                                          {{3.1f, 1.5f}, 0.25f},   {{0, 6.0f}, 1}};
  for (const auto& [start, stepX] : cases) {
    Pixel upright[kLength], slanting[kLength];
    picture.Sample(start, {stepX, 0}, upright);
    picture.Sample(start, {stepX, kLeast}, slanting);
    for (int i = 0; i < kLength; ++i)
      ASSERT_EQ(upright[i], slanting[i]) << start.x << "," << start.y << " " << i;
  }
}

// Between its borders a stretched or tiled picture shows, for its k-th pixel, the source's
// (2k + 1) * travel / (2 * middle) modulo the source's middle: the pixel nearest to where its centre falls.
TEST(PictureTest, ABorderedStretchOrTilingShowsTheSourceNearestEachPixelsCentre) {
  const std::pair<int, AxisLayout> cases[] = {{1, {540}},
                                              {1, {961}},
                                              {7, {3}},
                                              {9, {13, 2, 2}},
                                              {9, {40, 3, 4}},
                                              {9, {6, 3, 4}},
                                              {24, {1000, 8, 8}},
                                              {5, {12, 0, 0, true}},
                                              {6, {25, 2, 1, true}},
                                              {4, {3, 2, 2, true}},
                                              {640, {7, 100, 90}},
                                              {3, {4096, 1, 1}}};
  for (const auto& [sourceLength, axis] : cases) {
    Raster raster{Bitmap({sourceLength, 1})};
    for (int x = 0; x < sourceLength; ++x) raster.bitmap.Row(0)[x] = static_cast<Pixel>(x);
    std::vector<Pixel> scratch(axis.length);
    const Pixel* shown = Picture(raster, axis, {1}).Fetch({0, 0}, scratch);

    const int borders = axis.firstBorder + axis.lastBorder;
    const std::int64_t sourceMiddle = std::max(sourceLength - borders, 1);
    const std::int64_t middle = axis.length - borders;
    const std::int64_t tiles =
        axis.isTiled ? std::max<std::int64_t>((middle + sourceMiddle / 2) / sourceMiddle, 1) : 1;
    const std::int64_t travel = axis.isTiled && borders == 0 ? middle : tiles * sourceMiddle;
    for (int i = 0; i < axis.length; ++i) {
      const int k = i - axis.firstBorder;
      std::int64_t expected = i;
      if (k >= 0 && k >= middle) {
        expected = sourceLength - (axis.length - i);
      } else if (k >= 0 && axis.length != sourceLength) {
        expected = axis.firstBorder + (2 * k + 1) * travel / (2 * middle) % sourceMiddle;
      }
      expected = std::clamp<std::int64_t>(expected, 0, sourceLength - 1);
      ASSERT_EQ(shown[i], static_cast<Pixel>(expected))
          << sourceLength << " onto " << axis.length << " at " << i;
    }
  }
}

// Runs of columns are copied or filled at once, which must give what fetching them one by one gives, from any
// column onwards and for any length, mirrored or not.
TEST(PictureTest, FetchingRunsOfColumnsGivesWhatTheTableSays) {
  Raster raster{Bitmap({30, 1})};
  for (int x = 0; x < 30; ++x) raster.bitmap.Row(0)[x] = static_cast<Pixel>(x + 1);
  const AxisLayout cases[] = {{400, 8, 8}, {31, 2, 2}, {100, 0, 0, true}, {90, 5, 9, true}, {29}, {200}};
  for (const AxisLayout& axis : cases) {
    for (const bool isMirrored : {false, true}) {
      Picture picture(raster, axis, {1});
      picture.Mirror(isMirrored, false);
      const std::span<const int> columns = picture.Columns();
      for (int start = 0; start < axis.length; start += 7) {
        std::vector<Pixel> scratch(axis.length - start);
        const Pixel* shown = picture.Fetch({start, 0}, scratch);
        for (int i = 0; i < std::ssize(scratch); ++i)
          ASSERT_EQ(shown[i], static_cast<Pixel>(columns[start + i] + 1)) << axis.length << " from " << start;
      }
    }
  }
}

// The opaque core of a picture is the largest rectangle of its pixels that show the raster's opaque core.
TEST(PictureTest, TheOpaqueCoreIsTheLongestRunOfColumnsAndRowsThatShowTheRastersCore) {
  Raster raster{Bitmap({30, 20}), {4, 3, 26, 15}};
  const std::pair<AxisLayout, AxisLayout> cases[] = {
      {{30}, {20}}, {{400, 8, 8}, {61, 5, 5}}, {{12, 2, 2}, {9}}, {{100, 0, 0, true}, {90, 4, 6, true}}};
  const auto longestRun = [](std::span<const int> table, int first, int end) {
    std::pair longest{0, 0};
    for (int start = 0, i = 0; i < std::ssize(table); ++i) {
      if (table[i] < first || table[i] >= end) start = i + 1;
      if (i + 1 - start > longest.second - longest.first) longest = {start, i + 1};
    }
    return longest;
  };
  for (const auto& [across, down] : cases) {
    for (const bool isMirrored : {false, true}) {
      Picture picture(raster, across, down);
      picture.Mirror(isMirrored, isMirrored);
      const auto [left, right] = longestRun(picture.Columns(), 4, 26);
      const auto [top, bottom] = longestRun(picture.Rows(), 3, 15);
      const PixelRect core = picture.OpaqueCore();
      const PixelRect expected{left, top, right, bottom};
      EXPECT_EQ(core.Area(), expected.Area()) << across.length << isMirrored;
      if (!core.IsEmpty()) {
        EXPECT_EQ(core, expected) << across.length << isMirrored;
      }
    }
  }
}

}  // namespace
}  // namespace sumweave
