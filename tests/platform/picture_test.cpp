#include "engine/platform/render/picture.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sumweave
