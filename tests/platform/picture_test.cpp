#include "engine/platform/render/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/render/spans.h"

namespace sumweave {
namespace {

// A line's steps are rounded to the nearest 1/65536, halves away from zero, and held within 2^24 pixels; what
// is not a number is held at the farthest below.
TEST(PictureTest, ALinesStepsRoundToTheNearestFixedPointHalvesAwayFromZero) {
  constexpr float kUnit = 1.0f / 65536;
  const std::pair<float, std::int64_t> cases[] = {{0, 0},
                                                  {0.5f * kUnit, 1},
                                                  {-0.5f * kUnit, -1},
                                                  {1.5f * kUnit, 2},
                                                  {2.5f * kUnit, 3},
                                                  {-2.5f * kUnit, -3},
                                                  {0.49f * kUnit, 0},
                                                  {-1.75f * kUnit, -2},
                                                  {1e30f, std::int64_t{1} << 40},
                                                  {-INFINITY, -(std::int64_t{1} << 40)},
                                                  {NAN, -(std::int64_t{1} << 40)}};
  for (const auto& [step, fixed] : cases) EXPECT_EQ(Picture::LineOf({}, {step, step}).stepX, fixed) << step;
}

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

// A raster with something in a few places and nothing elsewhere, as a star or a burst of rays has.
Raster Scattered(Random& random, Vec2Int size) {
  Raster raster{Bitmap(size)};
  for (int blob = 0; blob < 5; ++blob) {
    const Vec2Int corner{random.Range(-2, size.x - 2), random.Range(-2, size.y - 2)};
    for (int y = std::max(corner.y, 0); y < std::min(corner.y + 4, size.y); ++y) {
      for (int x = std::max(corner.x, 0); x < std::min(corner.x + 3, size.x); ++x)
        raster.bitmap.Row(y)[x] = static_cast<Pixel>(random.Next()) | 0x01000000;
    }
  }
  raster.visible = VisibleSquares(raster.bitmap);
  return raster;
}

// Lines across a raster at any slant and scale, from outside it, within it and along its edges.
std::vector<std::pair<Vec2, Vec2>> Lines(Random& random, Vec2Int size) {
  std::vector<std::pair<Vec2, Vec2>> lines{
      {{-3, 0.5f}, {1, 0}}, {{0.5f, -3}, {0, 1}}, {{-1, -1}, {0.7f, 0.7f}}};
  for (int i = 0; i < 200; ++i) {
    const Vec2 start{random.Range(-200, size.x * 10 + 200) / 10.0f,
                     random.Range(-200, size.y * 10 + 200) / 10.0f};
    const float angle = static_cast<float>(random.Range(0, 6283)) / 1000;
    const float scale = static_cast<float>(random.Range(1, 30)) / 10;
    lines.push_back({start, {std::cos(angle) * scale, std::sin(angle) * scale}});
  }
  return lines;
}

// A turned picture is sampled only along the runs that may show something: they hold exactly the samples
// whose squares may, so that every sample outside them must be transparent, and a run sampled on its own must
// give what the whole line gives there. Some steps are longer than a square.
TEST(PictureTest, OnlyWhatIsTransparentLiesOutsideTheVisibleRuns) {
  Random random(5);
  constexpr int kLength = 90;
  constexpr int kShift = 16 + VisibleSquares::kShift;
  int skipped = 0;
  for (const Vec2Int size : {Vec2Int{40, 33}, Vec2Int{64, 64}, Vec2Int{9, 70}}) {
    const Raster raster = Scattered(random, size);
    const Picture picture(raster);
    std::vector<std::pair<Vec2, Vec2>> lines = Lines(random, size);
    lines.insert(lines.end(), {{{-30, 2.5f}, {9.5f, 0.25f}}, {{70, 70}, {-17, -8.5f}}, {{3, -20}, {0, 8}}});
    for (const auto& [start, step] : lines) {
      const Picture::SampleLine line = Picture::LineOf(start, step);
      std::vector<Pixel> whole(kLength);
      picture.Sample(line, 0, whole);
      std::vector<Picture::SampleRun> runs;
      picture.FindVisibleRuns(line, kLength, runs);

      std::vector<bool> isInRun(kLength);
      int end = 0;
      for (const auto& [first, count] : runs) {
        ASSERT_TRUE(first >= end && count > 0 && first + count <= kLength);
        end = first + count;
        std::vector<Pixel> part(count);
        picture.Sample(line, first, part);
        ASSERT_TRUE(std::ranges::equal(part, std::span(whole).subspan(first, count)))
            << start.x << "," << start.y;
        std::fill_n(isInRun.begin() + first, count, true);
      }
      for (int i = 0; i < kLength; ++i) {
        const bool mayShow =
            raster.visible.MayShow((line.x + i * line.stepX) >> kShift, (line.y + i * line.stepY) >> kShift);
        ASSERT_EQ(isInRun[i], mayShow)
            << start.x << "," << start.y << " step " << step.x << "," << step.y << " at " << i;
        if (isInRun[i]) continue;
        ASSERT_EQ(whole[i], 0u) << start.x << "," << start.y << " step " << step.x << "," << step.y << " at "
                                << i;
        ++skipped;
      }
    }
  }
  // The runs leave out much of what is empty.
  EXPECT_GT(skipped, 200 * 3 * kLength / 4);
}

// A raster whose rows are each one value, as a band of light has, between rows that hold nothing.
Raster Banded(Random& random, Vec2Int size) {
  Raster raster{Bitmap(size)};
  for (int y = 2; y + 3 < size.y; ++y)
    std::fill_n(raster.bitmap.Row(y), size.x, static_cast<Pixel>(random.Next()) | 0x01000000);
  raster.extent = raster.bitmap.FindExtent();
  raster.visible = VisibleSquares(raster.bitmap);
  raster.rowValues = RowValuesIfBanded(raster.bitmap);
  return raster;
}

// Where each row of a raster is one value, its samples and its visible runs are found a quicker way. The
// samples must be those that the general way gives, and only what is transparent may lie outside the runs.
TEST(PictureTest, ABandedRasterSamplesAsAnyOtherDoes) {
  Random random(11);
  for (const Vec2Int size : {Vec2Int{40, 33}, Vec2Int{64, 12}, Vec2Int{9, 70}}) {
    const Raster banded = Banded(random, size);
    ASSERT_TRUE(banded.IsBanded());
    Raster general = banded;
    general.rowValues.clear();
    general.bitmap.Row(size.y / 2)[size.x - 1] ^= 1;
    ASSERT_FALSE(general.bitmap.HasOneValueRows());
    general.bitmap.Row(size.y / 2)[size.x - 1] ^= 1;
    for (const auto& [start, step] : Lines(random, size)) {
      constexpr int kLength = 90;
      const Picture::SampleLine line = Picture::LineOf(start, step);
      std::vector<Pixel> quick(kLength), slow(kLength);
      Picture(banded).Sample(line, 0, quick);
      Picture(general).Sample(line, 0, slow);
      ASSERT_EQ(quick, slow) << start.x << "," << start.y << " step " << step.x << "," << step.y;

      std::vector<Picture::SampleRun> runs;
      Picture(banded).FindVisibleRuns(line, kLength, runs);
      std::vector<bool> isInRun(kLength);
      for (const auto& [first, count] : runs) std::fill_n(isInRun.begin() + first, count, true);
      for (int i = 0; i < kLength; ++i) {
        ASSERT_TRUE(isInRun[i] || slow[i] == 0)
            << start.x << "," << start.y << " step " << step.x << "," << step.y << " at " << i;
      }
    }
  }
}

// A white raster, as rays and glows are, is filtered on its alphas alone. They must be the alphas, and so
// each channel, of what filtering all four channels gives: along any line, from any sample on, inside the
// raster, across its edges and beyond.
TEST(PictureTest, AWhiteRasterIsFilteredOnItsAlphasAsOnAllItsChannels) {
  Random random(15);
  for (const Vec2Int size : {Vec2Int{40, 33}, Vec2Int{2, 2}, Vec2Int{9, 70}}) {
    Raster raster{Bitmap(size)};
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const int alpha = random.Range(0, 3) == 0 ? random.Range(0, 2) * 255 : random.Range(0, 255);
        raster.bitmap.Row(y)[x] = static_cast<Pixel>(alpha) * 0x01010101u;
      }
    }
    raster.alphas = AlphasIfWhite(raster.bitmap);
    const Picture picture(raster);
    ASSERT_TRUE(picture.HasAlphas());
    for (const auto& [start, step] : Lines(random, size)) {
      const Picture::SampleLine line = Picture::LineOf(start, step);
      for (const int from : {0, 5}) {
        for (const int length : {1, 7, 8, 23, 90}) {
          std::vector<Pixel> pixels(length);
          picture.Sample(line, from, pixels);
          std::vector<std::uint8_t> alphas(length);
          picture.SampleAlphas(line, from, alphas);
          for (int i = 0; i < length; ++i) {
            ASSERT_EQ(pixels[i], alphas[i] * 0x01010101u)
                << start.x << "," << start.y << " step " << step.x << "," << step.y << " at " << from + i;
          }
        }
      }
    }
  }
}

// Rays are laid over what lies beneath in one pass, sampled and tinted eight at a time. That must give what
// sampling the alphas and then tinting them over gives, over the pixels beneath or over the frame itself:
// where a white raster has wide spaces of nothing and where it has something everywhere, along any line, from
// any sample on, of any length, inside and across its edges.
TEST(PictureTest, TintingAlphasOverGivesWhatSamplingAndThenTintingThemGive) {
  Random random(21);
  for (const auto& [size, isSparse] : {std::pair{Vec2Int{48, 37}, true}, std::pair{Vec2Int{48, 37}, false},
                                       std::pair{Vec2Int{9, 70}, false}, std::pair{Vec2Int{2, 2}, false}}) {
    Raster raster{Bitmap(size)};
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const bool isShown = !isSparse || (x / 6 + y / 5) % 3 == 0;
        const int alpha = isShown ? random.Range(0, 255) : 0;
        raster.bitmap.Row(y)[x] = static_cast<Pixel>(alpha) * 0x01010101u;
      }
    }
    raster.alphas = AlphasIfWhite(raster.bitmap);
    const Picture picture(raster);
    for (const auto& [start, step] : Lines(random, size)) {
      const Picture::SampleLine line = Picture::LineOf(start, step);
      const Pixel tint = static_cast<Pixel>(random.Next()) | 0x80000000;
      for (const int from : {0, 5}) {
        for (const int length : {1, 7, 8, 13, 90}) {
          std::vector<Pixel> under(length);
          for (Pixel& pixel : under) pixel = static_cast<Pixel>(random.Next()) | 0xFF000000;
          std::vector<std::uint8_t> alphas(length);
          picture.SampleAlphas(line, from, alphas);
          std::vector<Pixel> expected(length);
          Spans::TintOver(alphas.data(), under.data(), expected.data(), length, tint,
                          Picture::Vectors::kCommon);
          for (const Picture::Vectors vectors : {Picture::Vectors::kWidest, Picture::Vectors::kCommon}) {
            std::vector<Pixel> beside(length, 0x12345678), inPlace = under;
            picture.TintAlphasOver(line, from, under.data(), beside, tint, {2, 1}, alphas, vectors);
            picture.TintAlphasOver(line, from, inPlace.data(), inPlace, tint, {}, alphas, vectors);
            ASSERT_EQ(beside, expected) << start.x << "," << start.y << " step " << step.x << "," << step.y
                                        << " from " << from << " of " << length;
            ASSERT_EQ(inPlace, expected) << start.x << "," << start.y << " from " << from << " of " << length;
          }
        }
      }
    }
  }
}

// Only a raster whose every pixel is white keeps its alphas, and only a picture that shows it pixel for pixel
// is filtered on them.
TEST(PictureTest, OnlyAWhiteRasterShownPixelForPixelIsFilteredOnItsAlphas) {
  Raster white{Bitmap({5, 4}, 0x80808080)};
  white.alphas = AlphasIfWhite(white.bitmap);
  Raster tinted = white;
  tinted.bitmap.Row(3)[4] = 0x80808000;
  tinted.alphas = AlphasIfWhite(tinted.bitmap);
  EXPECT_TRUE(Picture(white).HasAlphas());
  EXPECT_FALSE(Picture(tinted).HasAlphas());
  EXPECT_FALSE(Picture(white, {9}, {4}).HasAlphas());
  Picture mirrored(white);
  mirrored.Mirror(false, true);
  EXPECT_FALSE(mirrored.HasAlphas());
}

// Where a picture's tables are other than plain, or its raster's squares are unknown, the whole line is one
// run.
TEST(PictureTest, APictureThatCannotTellWhereItIsEmptyHasOneRun) {
  Random random(9);
  const Raster scattered = Scattered(random, {30, 30});
  Raster unknown = scattered;
  unknown.visible = {};
  Picture stretched(scattered, {45}, {30});
  const Picture::SampleLine line = Picture::LineOf({-50, -50}, {0.3f, 0.1f});
  for (const Picture& picture : {Picture(unknown), stretched}) {
    std::vector<Picture::SampleRun> runs;
    picture.FindVisibleRuns(line, 20, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].count, 20);
  }
}

// Samples within a raster shown pixel for pixel are read straight from its rows, with the widest vectors or
// without; they must be those that reading through the tables gives, as for a picture mirrored both ways and
// back.
TEST(PictureTest, APlainPictureSamplesAsOneReadThroughItsTables) {
  Random random(3);
  Raster raster{Bitmap({37, 29})};
  for (int y = 0; y < 29; ++y) {
    for (int x = 0; x < 37; ++x) raster.bitmap.Row(y)[x] = static_cast<Pixel>(random.Next());
  }
  const Picture plain(raster);
  Picture throughTables(raster);
  throughTables.Mirror(true, true);
  throughTables.Mirror(true, true);
  for (const auto& [start, step] : Lines(random, {37, 29})) {
    for (const int length : {1, 3, 4, 7, 8, 13, 64}) {
      const Picture::SampleLine line = Picture::LineOf(start, step);
      std::vector<Pixel> widest(length), common(length), slow(length);
      plain.Sample(line, 0, widest, Picture::Vectors::kWidest);
      plain.Sample(line, 0, common, Picture::Vectors::kCommon);
      throughTables.Sample(line, 0, slow);
      ASSERT_EQ(widest, slow) << start.x << "," << start.y << " step " << step.x << "," << step.y;
      ASSERT_EQ(common, slow) << start.x << "," << start.y << " step " << step.x << "," << step.y;
    }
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

// Where a raster's columns are all alike, as the middle of a button graded from top to bottom is, the first
// stands for them in a stretched picture, which then fills them as one run and shows the same pixels; a
// picture at the raster's own size shows them as they are.
TEST(PictureTest, AlikeColumnsAreShownByTheFirstOfThem) {
  Random random(7);
  Raster raster{Bitmap({20, 6})};
  for (int y = 0; y < 6; ++y) {
    const auto shade = static_cast<Pixel>(random.Range(0, 255));
    for (int x = 0; x < 20; ++x) {
      const bool isBorder = x < 5 || x >= 16;
      raster.bitmap.Row(y)[x] = isBorder ? static_cast<Pixel>(random.Next()) : 0xFF000000 | shade * 0x010101;
    }
  }
  const RowExtent alike = raster.bitmap.FindAlikeColumns();
  EXPECT_EQ(alike, (RowExtent{5, 16}));
  EXPECT_TRUE(Bitmap({4, 3}, 1).FindAlikeColumns() == (RowExtent{0, 4}));
  EXPECT_TRUE(Bitmap({1, 3}, 1).FindAlikeColumns().IsEmpty());

  for (const AxisLayout& across :
       {AxisLayout{200, 5, 4}, AxisLayout{9, 5, 4}, AxisLayout{90, 5, 4, true}, AxisLayout{20}}) {
    const Picture plain(raster, across, {6});
    const Picture merged(raster, MakePictureTable(20, across, alike), plain.RowTable());
    if (across.length != 20) {
      EXPECT_LE(merged.ColumnTable()->runs.size(), plain.ColumnTable()->runs.size()) << across.length;
    } else {
      EXPECT_TRUE(merged.HasPlainColumns());
    }
    for (int y = 0; y < 6; ++y) {
      std::vector<Pixel> a(across.length), b(across.length);
      const Pixel* shown = plain.Fetch({0, y}, a);
      const Pixel* shownMerged = merged.Fetch({0, y}, b);
      ASSERT_TRUE(std::equal(shown, shown + across.length, shownMerged)) << across.length << " row " << y;
    }
  }
}

// A row's gap is its longest run of transparent pixels with something shown on both sides.
TEST(BitmapTest, ARowsGapLiesBetweenWhatItShows) {
  const std::pair<std::vector<Pixel>, RowExtent> cases[] = {
      {{0, 1, 0, 0, 1, 0, 0, 0, 1, 0}, {5, 8}},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 9}},
      {{0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const auto& [pixels, gap] : cases) {
    Bitmap bitmap({10, 1});
    std::ranges::copy(pixels, bitmap.Row(0));
    EXPECT_EQ(bitmap.FindRowGaps()[0], gap);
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
