#include "engine/platform/render/renderer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <list>

#include "engine/core/random.h"
#include "engine/platform/text/system_fonts.h"
#include "support/temporary_folder.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr Vec2Int kFrameSize{200, 200};
constexpr Rect kCanvas{{-100, -100}, {100, 100}};
constexpr Pixel kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Somewhere in the frame, of a size between a small icon's and a button's, and at times partly outside it.
PixelRect RandomPlace(Random& random) {
  return PixelRect::At({random.Range(0, 150), random.Range(0, 150)},
                       {random.Range(8, 60), random.Range(8, 60)});
}

// A pixel is a canvas unit, and places are given in pixels from the top left.
class RendererTest : public testing::Test {
 protected:
  const Sprite* MakeSprite(const std::string& shapes, std::optional<Edges> slice = {}, bool isTiled = false) {
    const auto file = folder.Path() / std::to_string(sprites.size());
    std::ofstream(file) << R"(<svg viewBox="0 0 20 20" width="20" height="20">)" << shapes << "</svg>";
    return &sprites.emplace_back("test", file, Vec2{20, 20}, slice, isTiled);
  }

  static DrawCommand At(const PixelRect& place, decltype(DrawCommand::content) content, Color color = {}) {
    const Vec2 size = ToVec2(place.Size());
    const Vec2 center{place.left + size.x / 2 - 100, 100 - place.top - size.y / 2};
    return {std::move(content), {.origin = center}, Rect::Around({}, size), color, kCanvas};
  }

  Pixel PixelAt(int x, int y) const { return renderer.Frame().Row(y)[x]; }
  int CountOf(Pixel pixel) const {
    return std::count(renderer.Frame().Row(0), renderer.Frame().Row(kFrameSize.y), pixel);
  }
  PixelRect Ink() const {
    PixelRect ink;
    for (int y = 0; y < kFrameSize.y; ++y) {
      for (int x = 0; x < kFrameSize.x; ++x) {
        if ((PixelAt(x, y) & 0xFF) >= 0x80) ink = ink.Union({x, y, x + 1, y + 1});
      }
    }
    return ink;
  }

  TemporaryFolder folder;
  std::list<Sprite> sprites;
  std::unique_ptr<SystemFonts> fonts = SystemFonts::Open().value;
  Renderer renderer{*fonts, kCanvas.Size(), kFrameSize};
  const Sprite* disc = MakeSprite(R"(<circle cx="10" cy="10" r="9" fill="#FFF"/>)");
  const Sprite* framed = MakeSprite(
      R"(<rect width="20" height="20" fill="#F00"/><rect x="4" y="4" width="12" height="12" fill="#00F"/>)",
      Edges::All(6));
  const Sprite* halves = MakeSprite(
      R"(<rect width="10" height="20" fill="#F00"/><rect x="10" width="10" height="20" fill="#00F"/>)",
      Edges{}, true);
};

TEST_F(RendererTest, SlicesKeepTheirBordersAndStaySharpBetweenPixels) {
  DrawCommand panel = At({10, 20, 160, 90}, SpriteDraw{framed});
  panel.toCanvas.origin += {0.3f, -0.4f};
  renderer.Render({panel});
  EXPECT_EQ(CountOf(kBlue), 142 * 62);
  EXPECT_EQ(CountOf(kRed), 150 * 70 - 142 * 62);
  EXPECT_EQ(PixelAt(13, 23), kRed);
  EXPECT_EQ(PixelAt(14, 24), kBlue);
}

// As a button's pulse does: the borders keep their raster, and nothing is filtered on the way.
TEST_F(RendererTest, ASliceChangingItsScaleStretchesOneRasterAndStaysSharp) {
  DrawCommand panel = At({40, 60, 160, 140}, SpriteDraw{framed});
  for (const float scale : {1.0f, 1.05f, 0.96f, 1.02f, 1.0f}) {
    panel.toCanvas.xAxis = {scale, 0};
    panel.toCanvas.yAxis = {0, scale};
    panel.isResizing = scale != 1;
    renderer.Render({panel});
    EXPECT_EQ(CountOf(kRed) + CountOf(kBlue) + CountOf(kBlack), kFrameSize.x * kFrameSize.y) << scale;
    EXPECT_NEAR(CountOf(kRed) + CountOf(kBlue), 120 * 80 * scale * scale, 2 * 200 * scale) << scale;
  }
  EXPECT_THAT(renderer.CachedSizesOf(*framed), testing::ElementsAre(Vec2Int{20, 20}));
}

TEST_F(RendererTest, TilesRepeatWithoutSeamsAndCanBeMirrored) {
  DrawCommand strip = At({0, 0, 200, 10}, SpriteDraw{halves});
  renderer.Render({strip});
  for (int x = 0; x < 200; ++x) ASSERT_EQ(PixelAt(x, 5), x % 20 < 10 ? kRed : kBlue) << x;
  strip.toCanvas.xAxis = {-1, 0};
  renderer.Render({strip});
  EXPECT_EQ(PixelAt(0, 5), kBlue);
}

TEST_F(RendererTest, WhiteOnWhiteLeavesNoFringeHoweverItIsTurnedOrFaded) {
  DrawCommand turned = At({20, 20, 120, 120}, SpriteDraw{disc}, Color{}.WithAlpha(0.6f));
  turned.toCanvas = Affine::From({}, 33, {1.3f, 0.7f});
  turned.isResizing = true;
  renderer.Render({At({0, 0, 200, 200}, SpriteDraw{}), At({5, 5, 42, 42}, SpriteDraw{disc}), turned});
  EXPECT_EQ(CountOf(kWhitePixel), 200 * 200);
}

TEST_F(RendererTest, TintsGreysGradesClipsAndMasks) {
  DrawCommand clipped = At({0, 60, 200, 80}, SpriteDraw{}, Color::Hex(0xFF0000));
  clipped.clip.max.x = -50;
  DrawCommand masked = At({100, 100, 200, 200}, SpriteDraw{}, Color::Hex(0x0000FF));
  masked.mask = SpriteMask{disc, {{0, -100}, {100, 0}}};
  renderer.Render({At({0, 0, 20, 20}, SpriteDraw{}, Color::Hex(0x00FF00, 0.5f)),
                   At({20, 0, 40, 20}, SpriteDraw{.sprite = halves, .grey = 1}),
                   At({0, 30, 200, 40}, SpriteDraw{.endColor = Color::Hex(0x0000FF)}, Color::Hex(0xFF0000)),
                   At({0, 100, 20, 200}, SpriteDraw{.endColor = Color::Hex(0), .isGradientVertical = true}),
                   clipped, masked});

  EXPECT_EQ(PixelAt(5, 5), 0xFF008000);
  EXPECT_EQ(PixelAt(25, 5), 0xFF4C4C4C);
  EXPECT_NEAR(PixelAt(50, 35) >> 16 & 0xFF, 191, 3);
  EXPECT_NEAR(PixelAt(50, 35) & 0xFF, 64, 3);
  EXPECT_NEAR(PixelAt(5, 125) & 0xFF, 190, 3);
  EXPECT_EQ(PixelAt(49, 70), kRed);
  EXPECT_EQ(PixelAt(50, 70), kBlack);
  EXPECT_EQ(PixelAt(150, 150), kBlue);
  EXPECT_EQ(PixelAt(105, 105), kBlack);
}

TEST_F(RendererTest, TrianglesThatShareAnEdgePaintEachPixelOnce) {
  const Vertex a{{-30, -30}}, b{{30, -30}}, c{{30, 30}}, d{{-30, 30}};
  renderer.Render({At({70, 70, 130, 130}, MeshDraw{nullptr, {a, b, c, a, c, d}}, Color{}.WithAlpha(0.5f))});
  EXPECT_EQ(CountOf(0xFF808080), 60 * 60);
}

TEST_F(RendererTest, TextStandsOnItsBaselineAndAnOutlineGrowsItAllRound) {
  TextDraw text{U"HOH", Typeface::Words, 50, {0, -20}};
  renderer.Render({At({0, 0, 200, 200}, text)});
  const PixelRect plain = Ink();
  EXPECT_NEAR(plain.bottom, 120, 1);
  EXPECT_NEAR(plain.Height(), fonts->CapHeight(Typeface::Words) * 50, 2);
  EXPECT_NEAR(plain.left + plain.right, 200, 2);
  EXPECT_NEAR(plain.Width(), fonts->Width(text.text, Typeface::Words) * 50, 10);

  text.spread = 4;
  renderer.Render({At({0, 0, 200, 200}, text)});
  EXPECT_EQ(Ink(), plain.Grown(4));
}

TEST_F(RendererTest, FallsBackRunByRunForJapaneseAndKorean) {
  EXPECT_TRUE(fonts->HasGlyph(U'設') && fonts->HasGlyph(U'대'));
  EXPECT_FALSE(fonts->HasGlyph(U'\U0001F600'));
  const auto width = [&](std::u32string_view text) { return fonts->Width(text, Typeface::Words); };
  EXPECT_FLOAT_EQ(width(U"設定"), 2);
  EXPECT_FLOAT_EQ(width(U"Go設定대결"), width(U"Go") + 2 + width(U"대결"));
}

TEST_F(RendererTest, RepaintsOnlyAroundWhatChanged) {
  DrawList list{At({0, 0, 200, 200}, SpriteDraw{framed}), At({10, 10, 30, 30}, SpriteDraw{disc})};
  renderer.Render(list);
  EXPECT_THAT(renderer.Render(list), testing::IsEmpty());
  list.insert(list.begin() + 1, At({150, 150, 170, 170}, SpriteDraw{disc}));
  EXPECT_THAT(renderer.Render(list), testing::ElementsAre(PixelRect{150, 150, 170, 170}));
}

// A tip that hops as the hint button's does: whatever lands on the same pixels is not painted again.
TEST_F(RendererTest, WhatMovesByLessThanAPixelIsNotPainted) {
  DrawCommand button = At({60, 60, 140, 100}, SpriteDraw{framed});
  DrawCommand label = At({70, 65, 130, 95}, TextDraw{U"12", Typeface::Numbers, 20});
  const DrawCommand page = At({0, 0, 200, 200}, SpriteDraw{}, Color::Hex(0x808080));
  renderer.Render({page, button, label});
  // Once they have moved, as a hop begins.
  for (DrawCommand* moved : {&button, &label}) moved->toCanvas.origin.y += 1;
  renderer.Render({page, button, label});
  const Bitmap before = renderer.Frame();

  for (DrawCommand* moved : {&button, &label}) moved->toCanvas.origin.y += 0.3f;
  EXPECT_THAT(renderer.Render({page, button, label}), testing::IsEmpty());
  EXPECT_TRUE(renderer.Frame() == before);

  // On to the next pixel: exactly what the button covered before and after.
  button.toCanvas.origin.y += 0.3f;
  EXPECT_THAT(renderer.Render({page, button, label}), testing::ElementsAre(PixelRect{60, 58, 140, 99}));
  // Painted or not, what is shown is what is compared with next.
  label.toCanvas.origin.y += 0.6f;
  EXPECT_THAT(renderer.Render({page, button, label}), SizeIs(1));
  Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
  reference.Render({page, button, label});
  EXPECT_TRUE(renderer.Frame() == reference.Frame());

  // A fade, a turn, a mirror, another text or sprite shows, however little it moves.
  const DrawCommand tiles = At({20, 20, 40, 40}, SpriteDraw{halves});
  const DrawCommand card = At({20, 20, 60, 40}, SpriteDraw{framed});
  const auto mirrored = [](DrawCommand& command) { command.toCanvas.xAxis = {-1, 0}; };
  const auto flipped = [](DrawCommand& command) { command.toCanvas.yAxis = {0, -1}; };
  const auto turned = [](DrawCommand& command) {
    command.toCanvas = Affine::From(command.toCanvas.origin, 5, {1, 1});
  };
  const auto faded = [](DrawCommand& command) { command.color.a = 0.99f; };
  const auto greyed = [](DrawCommand& command) { std::get<SpriteDraw>(command.content).grey = 0.5f; };
  const auto graded = [](DrawCommand& command) {
    std::get<SpriteDraw>(command.content).endColor = Color::Hex(0x00FF00);
  };
  const auto retold = [](DrawCommand& command) { std::get<TextDraw>(command.content).text = U"21"; };
  const auto swapped = [&](DrawCommand& command) { std::get<SpriteDraw>(command.content).sprite = disc; };
  for (const auto& [shown, change] :
       std::initializer_list<std::pair<DrawCommand, std::function<void(DrawCommand&)>>>{{tiles, mirrored},
                                                                                        {tiles, flipped},
                                                                                        {tiles, turned},
                                                                                        {tiles, faded},
                                                                                        {card, faded},
                                                                                        {tiles, greyed},
                                                                                        {card, graded},
                                                                                        {tiles, swapped},
                                                                                        {label, retold}}) {
    DrawCommand moved = shown;
    moved.toCanvas.origin.x += 1;
    DrawCommand changed = moved;
    change(changed);
    changed.toCanvas.origin.x += 0.1f;
    renderer.Render({page, shown});
    renderer.Render({page, moved});
    EXPECT_THAT(renderer.Render({page, changed}), SizeIs(1));
    Renderer fresh(*fonts, kCanvas.Size(), kFrameSize);
    fresh.Render({page, changed});
    EXPECT_TRUE(renderer.Frame() == fresh.Frame());
  }
}

// Commands drift by fractions of a pixel, as tips and bounces do, among others that fade, change and come
// and go: each frame painted or skipped must look as a full paint of its list does.
TEST_F(RendererTest, FramesThatDriftOrAreSkippedGiveThePixelsOfAFullPaint) {
  Random random(11);
  DrawList list;
  for (int i = 0; i < 10; ++i) {
    const PixelRect place = RandomPlace(random);
    const std::array<const Sprite*, 4> sprites{disc, framed, halves, nullptr};
    DrawCommand command = At(place, SpriteDraw{random.Pick(sprites)},
                             {random.Value(), random.Value(), 1, random.Pick(std::array{1.0f, 0.7f})});
    if (i % 4 == 1) command.content = TextDraw{U"12", Typeface::Numbers, 20};
    if (i % 5 == 2) std::get<SpriteDraw>(command.content).grey = 1;
    if (i == 3) command.toCanvas.xAxis = {-1, 0};
    if (i == 7) command.mask = SpriteMask{disc, {{-60, -60}, {60, 60}}};
    // Turned, and filtered while its scale changes: neither is told by its look, and each damages only
    // where its layer paints.
    if (i == 6) command.toCanvas = Affine::From(command.toCanvas.origin, 20, {1, 1});
    if (i == 8) command.isResizing = true;
    list.push_back(command);
  }

  int skipped = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (int moves = random.Range(1, 3); moves > 0; --moves)
      list[random.Range(0, 9)].toCanvas.origin += {random.Range(-0.4f, 0.4f), random.Range(-0.7f, 0.7f)};
    if (frame % 17 == 5) list[random.Range(0, 9)].color.a = random.Pick(std::array{1.0f, 0.5f});
    if (frame % 23 == 9) std::swap(list[random.Range(0, 9)], list[random.Range(0, 9)]);
    if (frame % 29 == 0) list.push_back(At({10, 10, 30, 30}, SpriteDraw{disc}));
    if (frame % 29 == 14) list.pop_back();
    const bool isSkipped = renderer.Render(list).empty();
    skipped += isSkipped;

    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame())
        << "in frame " << frame << (isSkipped ? ", skipped" : "");
  }
  EXPECT_GT(skipped, 10);
}

// Told which commands a list changed where it stands, the renderer looks only at those: it must paint what
// comparing the whole list paints, also when the list is not the next after the one shown, or not in place.
TEST_F(RendererTest, ChangesMadeWhereTheListStandsPaintAsComparingTheWholeListDoes) {
  Random random(5);
  DrawList list;
  for (int i = 0; i < 12; ++i) {
    const PixelRect place = RandomPlace(random);
    list.push_back(At(place, SpriteDraw{random.Pick(std::array{disc, framed, halves})}));
    if (i % 4 == 1) list.back().content = TextDraw{U"12", Typeface::Numbers, 20};
    if (i == 6) list.back().toCanvas = Affine::From(list.back().toCanvas.origin, 20, {1, 1});
  }
  Renderer compared(*fonts, kCanvas.Size(), kFrameSize);
  std::uint64_t number = 1;
  renderer.Render(list, {.list = number});
  compared.Render(list);
  for (int frame = 0; frame < 80; ++frame) {
    std::vector<std::size_t> edited;
    for (int moves = random.Range(0, 3); moves > 0; --moves) {
      const std::size_t i = random.Range(0, static_cast<int>(list.size()) - 1);
      if (random.Range(0, 3) > 0)
        list[i].toCanvas.origin += {random.Range(-2.0f, 2.0f), random.Range(-0.7f, 0.7f)};
      if (random.Range(0, 5) == 0) list[i].color.a = random.Pick(std::array{1.0f, 0.5f});
      edited.push_back(i);
    }
    std::ranges::sort(edited);
    const auto [end, last] = std::ranges::unique(edited);
    edited.erase(end, last);
    const bool isInPlace = frame % 13 != 7;
    if (!isInPlace) std::swap(list[random.Range(0, 5)], list[random.Range(6, 11)]);
    // Now and then, a list filled in between was not shown.
    number += frame % 11 == 4 ? 2 : 1;

    const std::vector<PixelRect> painted = renderer.Render(list, {number, isInPlace, edited});
    ASSERT_EQ(painted, compared.Render(list)) << "in frame " << frame;
    ASSERT_TRUE(renderer.Frame() == compared.Frame()) << "in frame " << frame;
  }
}

// Beneath a moving sprite, what stays is painted in each frame from the layers that it had, which are made of
// the cache's rasters: when the cache forgets those, as it does beyond its budget and at rest, or draws one,
// they must be built anew.
TEST_F(RendererTest, WhatStaysBeneathAMovingSpriteIsPaintedAlikeWhenTheCacheForgetsItsRasters) {
  const DrawCommand resting = At({0, 0, 150, 150}, SpriteDraw{disc}, {1, 1, 1, 0.8f});
  DrawList list{At({0, 0, 200, 200}, SpriteDraw{framed}), resting, At({20, 20, 60, 40}, SpriteDraw{halves}),
                At({30, 160, 90, 190}, TextDraw{U"12", Typeface::Numbers, 20})};
  const std::size_t moving = 2, counting = 3;
  std::uint64_t number = 1;
  renderer.Render(list, {.list = number});
  int forgotten = 0;
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<std::size_t> edited{moving};
    list[moving].toCanvas.origin += {frame % 2 == 0 ? 3.0f : -2.0f, 1};
    // Now and then a large text, drawn at once, that soon spends the cache's budget.
    if (frame % 3 == 1) {
      const std::u32string digits(4, static_cast<char32_t>(U'0' + frame % 10));
      list[counting] = At({0, 100, 200, 200}, TextDraw{digits, Typeface::Numbers, 150});
      edited.push_back(counting);
    }
    std::ranges::sort(edited);
    if (frame == 20) renderer.ForgetUnused(renderer.FrameNumber());
    const std::vector<PixelRect> painted = renderer.Render(list, {++number, true, edited});
    ASSERT_FALSE(painted.empty()) << "in frame " << frame;
    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    forgotten += std::ranges::count(renderer.CachedSizesOf(*disc), Vec2Int{150, 150}) == 0;
  }
  // The resting sprite's raster was forgotten while its layer was kept.
  EXPECT_GT(forgotten, 0);
}

// A frame that shows something resizing is followed by one that draws it at rest, whether the list was
// changed where it stands or filled anew.
TEST_F(RendererTest, TellsWhetherWhatItShowsIsResizing) {
  DrawList list{At({0, 0, 60, 60}, SpriteDraw{disc}), At({80, 80, 120, 120}, SpriteDraw{framed})};
  renderer.Render(list, {.list = 1});
  EXPECT_FALSE(renderer.ShowsResizing());
  for (const std::size_t i : {0, 1}) list[i].isResizing = true;
  const std::size_t both[] = {0, 1};
  renderer.Render(list, {2, true, both});
  EXPECT_TRUE(renderer.ShowsResizing());
  list[0].isResizing = false;
  const std::size_t first[] = {0};
  renderer.Render(list, {3, true, first});
  EXPECT_TRUE(renderer.ShowsResizing());
  list[1].isResizing = false;
  renderer.Render(list);
  EXPECT_FALSE(renderer.ShowsResizing());
}

// A picture of the whole canvas, drawn on a mesh over its right half, which shows the picture's left half.
TEST_F(RendererTest, AMeshShowsASnapshotPaintedOnceAndForgottenWhenNoLongerShown) {
  auto snapshot = std::make_shared<Snapshot>(
      Snapshot{{At({0, 0, 200, 200}, SpriteDraw{framed}), At({20, 80, 60, 120}, SpriteDraw{})}});
  const Vertex a{{0, -100}, {0, 0}}, b{{100, -100}, {0.5f, 0}}, c{{100, 100}, {0.5f, 1}}, d{{0, 100}, {0, 1}};
  MeshDraw leaf{nullptr, {a, b, c, a, c, d}, snapshot};
  const std::weak_ptr<const Snapshot> watched = snapshot;

  // One flat quad is drawn as a picture, and more triangles as a mesh, alike.
  MeshDraw halves = leaf;
  const Vertex e{{50, -100}, {0.25f, 0}}, f{{50, 100}, {0.25f, 1}};
  halves.vertices = {a, e, f, a, f, d, e, b, c, e, c, f};
  for (const MeshDraw& mesh : {leaf, halves}) {
    renderer.Render({At({0, 0, 200, 200}, mesh)});
    EXPECT_EQ(PixelAt(50, 100), kBlack);
    EXPECT_EQ(PixelAt(102, 100), kRed);
    EXPECT_EQ(PixelAt(130, 100), kWhitePixel);
    EXPECT_EQ(PixelAt(175, 100), kBlue);
    EXPECT_EQ(renderer.SnapshotCount(), 1u);
  }

  // A snapshot that only another snapshot shows is left out of it, rather than painted for it.
  MeshDraw nested = leaf;
  nested.snapshot = std::make_shared<Snapshot>(Snapshot{{At({0, 0, 200, 200}, SpriteDraw{framed})}});
  auto outer = std::make_shared<Snapshot>(Snapshot{{At({0, 0, 200, 200}, nested)}});
  renderer.Render({At({0, 0, 200, 200}, MeshDraw{nullptr, {a, b, c, a, c, d}, outer})});
  EXPECT_EQ(PixelAt(150, 100), kBlack);
  EXPECT_EQ(renderer.SnapshotCount(), 1u);

  snapshot.reset();
  leaf.snapshot.reset();
  halves.snapshot.reset();
  outer.reset();
  renderer.Render({});
  EXPECT_EQ(renderer.SnapshotCount(), 0u);
  EXPECT_TRUE(watched.expired());
}

// The reference draws each list afresh, and its all but opaque colours keep it from skipping what is hidden.
TEST_F(RendererTest, RepaintingChangesAndSkippingTheHiddenGiveThePixelsOfAFullPaint) {
  Random random(7);
  const auto anyCommand = [&] {
    const PixelRect place = PixelRect::At({random.Range(-40, 180), random.Range(-40, 180)},
                                          {random.Range(1, 170), random.Range(1, 170)});
    DrawCommand command =
        At(place, SpriteDraw{random.Pick(std::array<const Sprite*, 4>{disc, framed, halves, nullptr})},
           {random.Value(), random.Value(), 1, random.Pick(std::array{1.0f, 1.0f, 0.5f})});
    if (random.Range(0, 6) == 0) command.content = TextDraw{U"12", Typeface::Numbers, 30};
    if (random.Range(0, 4) == 0) command.clip = Rect::Around({random.Range(-50.0f, 50.0f), 0}, {90, 120});
    command.toCanvas.origin += {random.Value(), random.Value()};
    return command;
  };

  DrawList list;
  for (int round = 0; round < 150; ++round) {
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
      const int count = static_cast<int>(list.size());
      if (count < 12 || random.Range(0, 3) == 0) {
        list.insert(list.begin() + random.Range(0, count + 1), anyCommand());
      } else if (random.Range(0, 2) == 0) {
        list.erase(list.begin() + random.Range(0, count));
      } else {
        std::swap(list[random.Range(0, count)], list[random.Range(0, count)]);
      }
    }
    renderer.Render(list);

    DrawList unhidden = list;
    for (DrawCommand& command : unhidden) command.color.a = std::min(command.color.a, 0.9999f);
    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(unhidden);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in round " << round;
  }
}

// A framed button pulses over a card on a page, as Home's play button does. Part-way through, the card turns
// red and back, a dot beneath the button's middle turns blue for a while, a badge is put beneath where the
// button has grown, and the button turns opaque: each frame must look as a full paint of its list does, which
// it can't if the layers beneath come from a stale backdrop.
TEST_F(RendererTest, WhatMovesIsPaintedOverAKeptBackdropWithThePixelsOfAFullPaint) {
  const DrawCommand page = At({0, 0, 200, 200}, SpriteDraw{framed}, Color{}.WithAlpha(0.8f));
  const DrawCommand card = At({20, 60, 180, 140}, SpriteDraw{disc}, Color::Hex(0xFFFFFF, 0.9f));
  const DrawCommand badge = At({30, 70, 60, 100}, SpriteDraw{halves});
  const DrawCommand dot = At({95, 95, 105, 105}, SpriteDraw{disc});
  DrawCommand button = At({60, 80, 140, 120}, SpriteDraw{framed}, Color{}.WithAlpha(0.7f));
  const DrawCommand label = At({80, 85, 120, 115}, TextDraw{U"12", Typeface::Numbers, 20});

  std::size_t mostKept = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const float scale = 1 + 0.3f * std::sin(frame * 0.2f);
    button.toCanvas.xAxis = {scale, 0};
    button.toCanvas.yAxis = {0, scale};
    button.isResizing = true;
    // At last opaque, so that what it hides of the backdrop is left to it.
    if (frame >= 30) button.color = {};
    DrawList list{page, card, dot, button, label};
    if (frame >= 8 && frame < 12) list[1].color = Color::Hex(0xFF0000, 0.9f);
    if (frame >= 15 && frame < 22) list[2].color = Color::Hex(0x0000FF);
    if (frame >= 25) list.insert(list.begin() + 2, badge);
    renderer.Render(list);

    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    mostKept = std::max(mostKept, renderer.BackdropByteCount());
    EXPECT_LE(renderer.BackdropByteCount(), 200 * 100 * sizeof(Pixel));
  }
  EXPECT_GT(mostKept, 0u);

  // Rest frees it, and so does a frame that changes what lies beneath the button as it was; one that
  // changes only what lies elsewhere keeps it.
  renderer.Rest();
  EXPECT_EQ(renderer.BackdropByteCount(), 0u);
  DrawList list{page, card, dot, button, label};
  for (const float scale : {1.1f, 1.2f, 1.3f}) {
    button.toCanvas.xAxis = {scale, 0};
    list[3] = button;
    renderer.Render(list);
  }
  EXPECT_GT(renderer.BackdropByteCount(), 0u);
  list.push_back(At({0, 0, 10, 10}, SpriteDraw{}));
  renderer.Render(list);
  EXPECT_GT(renderer.BackdropByteCount(), 0u);
  list[2].color = Color::Hex(0x0000FF);
  renderer.Render(list);
  EXPECT_EQ(renderer.BackdropByteCount(), 0u);
}

// A tip hops up and down over a page, as the hint button's does, while a clock ticks elsewhere and, once, a
// dot beneath the tip's way turns blue: each frame must look as a full paint of its list does. What lies
// beneath is kept for the whole of the hop, through the frames of the clock alone, and the tip's sliced face
// is stretched once, while a tile carried across the page keeps no more than about its own area.
TEST_F(RendererTest, AHopIsPaintedOverOneBackdropThatTakesInItsWholeWay) {
  const DrawCommand page = At({0, 0, 200, 200}, SpriteDraw{framed}, Color{}.WithAlpha(0.8f));
  const DrawCommand dot = At({95, 80, 105, 90}, SpriteDraw{disc});
  DrawCommand tip = At({60, 100, 140, 130}, SpriteDraw{framed}, Color{}.WithAlpha(0.9f));
  DrawCommand clock = At({10, 10, 60, 30}, TextDraw{U"0", Typeface::Numbers, 16});

  for (int frame = 0; frame < 60; ++frame) {
    const bool isClockAlone = frame % 5 == 4;
    if (isClockAlone) {
      std::get<TextDraw>(clock.content).text =
          std::u32string(1, static_cast<char32_t>(U'0' + frame / 5 % 10));
    } else {
      // Up by two pixels a frame for fifteen frames, and back down.
      tip.toCanvas.origin.y += frame % 40 < 20 ? 2 : -2;
    }
    DrawList list{page, dot, tip, clock};
    if (frame == 34) list[1].color = Color::Hex(0x0000FF);
    renderer.Render(list);

    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    if (frame >= 2 && frame != 34) {
      EXPECT_GT(renderer.BackdropByteCount(), 0u) << "in frame " << frame;
    }
    EXPECT_LE(renderer.BackdropByteCount(), 2 * 96 * 46 * sizeof(Pixel)) << "in frame " << frame;
  }

  // The tip's sliced face was stretched once for the frames that followed, until a rest forgets it when it
  // is no longer shown.
  EXPECT_GT(renderer.StretchedByteCount(), 0u);
  renderer.Render({page, dot, clock});
  renderer.ForgetUnused(renderer.FrameNumber());
  EXPECT_EQ(renderer.StretchedByteCount(), 0u);
  renderer.Render({page, dot, tip, clock});
  Renderer afresh(*fonts, kCanvas.Size(), kFrameSize);
  afresh.Render({page, dot, tip, clock});
  EXPECT_TRUE(renderer.Frame() == afresh.Frame());

  renderer.Rest();
  DrawCommand tile = At({0, 90, 30, 120}, SpriteDraw{framed}, Color{}.WithAlpha(0.9f));
  for (int frame = 0; frame < 80; ++frame) {
    tile.toCanvas.origin.x += 2;
    const DrawList list{page, tile};
    renderer.Render(list);
    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    EXPECT_LE(renderer.BackdropByteCount(), 2 * 48 * 48 * sizeof(Pixel)) << "in frame " << frame;
  }
}

// Rays turn over a page kept beneath them and under a picture whose middle is opaque: each frame must look as
// a full paint of its list does, and be painted only within the circle that the rays fill, not in the
// corners that their square sweeps as it turns.
TEST_F(RendererTest, TurningRaysArePaintedWithinTheirCircleWithThePixelsOfAFullPaint) {
  const Sprite* rays = MakeSprite(
      R"svg(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="10" cy="10" r="10">)svg"
      R"svg(<stop offset="0" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0.5"/>)svg"
      R"svg(</radialGradient></defs><path d="M10 10L9 0L11 0ZM10 10L20 9L20 11ZM10 10L11 20L9 20Z)svg"
      R"svg(M10 10L0 11L0 9ZM10 10L16 3L17 4Z" fill="url(#g)"/>)svg");
  const DrawCommand page = At({0, 0, 200, 200}, SpriteDraw{framed}, Color{}.WithAlpha(0.8f));
  DrawCommand turning = At({40, 40, 160, 160}, SpriteDraw{rays}, Color::Hex(0xFFCC33, 0.9f));
  const DrawCommand bulb = At({75, 75, 125, 125}, SpriteDraw{disc});
  DrawCommand label = At({70, 130, 130, 160}, TextDraw{U"+3", Typeface::Numbers, 24});
  // The circle about the middle, with a pixel to spare for the filter and one for rounding each way.
  constexpr PixelRect kCircle{35, 35, 165, 165};

  for (int frame = 0; frame < 40; ++frame) {
    turning.toCanvas = Affine::From(turning.toCanvas.origin, 45 - 0.3f * frame, {1, 1});
    if (frame == 20) label.color = Color::Hex(0x3366FF);
    const DrawList list{page, turning, bulb, label};
    const std::vector<PixelRect> painted = renderer.Render(list);

    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    // The first frames are painted as the rays' raster is drawn, before it is known how far they reach.
    if (frame < 2) continue;
    for (const PixelRect& area : painted) EXPECT_EQ(area.Intersection(kCircle), area) << "in frame " << frame;
  }
  EXPECT_GT(renderer.BackdropByteCount(), 0u);
}

// New sprites of one frame are drawn together, after the layers that show them have been worked out.
TEST_F(RendererTest, ManySpritesFirstShownInOneFrameGiveThePixelsOfOneAFrame) {
  DrawList list;
  for (int i = 0; i < 9; ++i) {
    const Sprite* sprite = i % 3 == 0 ? disc : i % 3 == 1 ? framed : halves;
    list.push_back(At({i * 20, i * 15, i * 20 + 30 + i, i * 15 + 40}, SpriteDraw{sprite}));
  }
  Renderer oneAFrame(*fonts, kCanvas.Size(), kFrameSize);
  for (std::size_t shown = 1; shown <= list.size(); ++shown)
    oneAFrame.Render({list.begin(), list.begin() + shown});
  renderer.Render(list);
  EXPECT_TRUE(renderer.Frame() == oneAFrame.Frame());
}

TEST_F(RendererTest, APreparedCommandIsDrawnFromItsRasterWhichOutlivesTheBudget) {
  // Caught mid-zoom, it is prepared as it will lie at rest.
  DrawCommand zooming = At({10, 10, 130, 70}, SpriteDraw{framed});
  zooming.toCanvas = zooming.toCanvas * Affine::From({}, 0, {1.5f, 1.5f});
  zooming.isResizing = true;
  DrawCommand atRest = zooming;
  atRest.isResizing = false;
  Renderer unprepared(*fonts, kCanvas.Size(), kFrameSize);
  unprepared.Render({atRest});

  // Shown at once, while its drawing may still be going on, and again after it would have been forgotten.
  renderer.Prepare(zooming);
  const std::vector<Vec2Int> prepared = renderer.CachedSizesOf(*framed);
  ASSERT_EQ(prepared.size(), 1);
  renderer.Render({atRest});
  EXPECT_TRUE(renderer.Frame() == unprepared.Frame());
  for (int side = 100; side < 200; ++side) renderer.Render({At({0, 0, side, side}, SpriteDraw{disc})});
  EXPECT_EQ(renderer.CachedSizesOf(*framed), prepared);
  renderer.Render({atRest});
  EXPECT_EQ(renderer.CachedSizesOf(*framed), prepared);
  EXPECT_TRUE(renderer.Frame() == unprepared.Frame());
}

// A loop shows the same scales in each cycle. From the second on, what was filtered is copied, and must give
// the pixels of a fresh filtering; a frame that differs by a hair is filtered afresh.
TEST_F(RendererTest, ALoopCopiesWhatItFilteredBeforeAndGivesThePixelsOfAFreshFiltering) {
  const Sprite* badge = MakeSprite(R"(<rect width="20" height="20" fill="#F00"/><circle cx="8" cy="11" r="6")"
                                   R"( fill="#00F"/>)");
  const auto frameOf = [&](float scale, float turn) {
    DrawList list{At({0, 0, 200, 200}, SpriteDraw{framed})};
    for (const auto& [place, content] :
         {std::pair{PixelRect{30, 40, 70, 80}, decltype(DrawCommand::content){SpriteDraw{disc}}},
          std::pair{PixelRect{90, 40, 130, 80}, decltype(DrawCommand::content){SpriteDraw{badge}}},
          std::pair{PixelRect{40, 120, 160, 160},
                    decltype(DrawCommand::content){TextDraw{U"Level 31", Typeface::Numbers, 24}}}}) {
      DrawCommand& command = list.emplace_back(At(place, content, Color{}.WithAlpha(0.9f)));
      command.toCanvas = command.toCanvas * Affine::From({}, turn, {scale, scale});
      command.isResizing = true;
    }
    return list;
  };
  const std::pair<float, float> cycle[] = {{1.05f, 0}, {0.96f, 0}, {1.02f, 4}, {1.0f, -3}, {1.0f, 0}};
  constexpr float kLarger = 0.962f;
  for (int round = 0; round < 4; ++round) {
    for (const auto& [scale, turn] : cycle) {
      // In the last round, one frame is a little larger than before.
      const float shown = round == 3 && scale == 0.96f ? kLarger : scale;
      renderer.Render(frameOf(shown, turn));
      // It filters as it paints, and keeps nothing.
      Renderer fresh(*fonts, kCanvas.Size(), kFrameSize, 0);
      fresh.Render(frameOf(shown, turn));
      ASSERT_TRUE(renderer.Frame() == fresh.Frame()) << "round " << round << ", scale " << shown;
      EXPECT_EQ(fresh.FilteredByteCount(), 0);
    }
    if (round == 0) {
      EXPECT_GT(renderer.FilteredByteCount(), 0);
    }
  }
  // It shows otherwise than the frame that it replaced.
  Renderer larger(*fonts, kCanvas.Size(), kFrameSize), before(*fonts, kCanvas.Size(), kFrameSize);
  larger.Render(frameOf(kLarger, 0));
  before.Render(frameOf(0.96f, 0));
  EXPECT_FALSE(larger.Frame() == before.Frame());
  renderer.ForgetFiltered();
  EXPECT_EQ(renderer.FilteredByteCount(), 0);
}

// A shine crosses a badge through a mask of the badge's shape, a dot in the middle of its square: only where
// the dot lies is anything painted or counted as changed, once the mask's sprite is drawn.
TEST_F(RendererTest, AMaskedPictureChangesOnlyWhatItsMaskLetsThrough) {
  const Sprite* dot = MakeSprite(R"(<circle cx="10" cy="10" r="3" fill="#FFF"/>)");
  const auto frameOf = [&](int left) {
    DrawCommand shine = At({left, 40, left + 20, 160}, SpriteDraw{}, Color::Hex(0xFF0000, 0.5f));
    shine.mask = SpriteMask{dot, {{-50, -50}, {50, 50}}};
    return DrawList{At({0, 0, 200, 200}, SpriteDraw{framed}), shine};
  };
  // The dot spans 85 to 115 in both directions, and its edge is smoothed.
  constexpr PixelRect kAroundDot{83, 83, 117, 117};

  renderer.Render(frameOf(40));
  renderer.Render(frameOf(44));
  EXPECT_THAT(renderer.Render(frameOf(60)), testing::IsEmpty()) << "within the square, but short of the dot";
  for (int left = 66; left <= 130; left += 8) {
    for (const PixelRect& area : renderer.Render(frameOf(left))) {
      EXPECT_EQ(area.Intersection(kAroundDot), area) << "at " << left;
    }
    Renderer fresh(*fonts, kCanvas.Size(), kFrameSize);
    fresh.Render(frameOf(left));
    ASSERT_TRUE(renderer.Frame() == fresh.Frame()) << "at " << left;
  }
  EXPECT_EQ(PixelAt(100, 100), PixelAt(20, 100)) << "the shine has gone beyond the dot";
}

// A mask whose shape leaves part of its square empty, as a shield's leaves its upper corners: a turned band
// that crosses only that part paints nothing and changes nothing, and where it meets the shape, the frame is
// as if painted afresh.
TEST_F(RendererTest, ATurnedPictureThatMeetsOnlyWhereItsMaskIsEmptyPaintsNothing) {
  const Sprite* lowerLeft = MakeSprite(R"(<path d="M0 0L0 20L20 20Z" fill="#FFF"/>)");
  const Sprite* band = MakeSprite(R"(<rect y="8" width="20" height="4" fill="#FFF"/>)");
  const auto frameOf = [&](float offset) {
    DrawCommand shine = At({20, 80, 180, 120}, SpriteDraw{band}, Color::Hex(0xFFE594, 0.4f));
    // Along the mask's diagonal, above and to the right of it by `offset` each way.
    shine.toCanvas = Affine::From({offset, offset}, -45, {1, 1});
    shine.mask = SpriteMask{lowerLeft, {{-50, -50}, {50, 50}}};
    return DrawList{At({0, 0, 200, 200}, SpriteDraw{framed}), shine};
  };

  renderer.Render(frameOf(30));
  renderer.Render(frameOf(31));
  for (const float offset : {32.0f, 34.0f, 36.0f}) {
    EXPECT_THAT(renderer.Render(frameOf(offset)), testing::IsEmpty()) << "within the square, off the shape";
  }
  const Bitmap offTheShape = renderer.Frame();
  bool wasPainted = false;
  for (float offset = 24; offset >= -30; offset -= 6) {
    wasPainted |= !renderer.Render(frameOf(offset)).empty();
    Renderer fresh(*fonts, kCanvas.Size(), kFrameSize);
    fresh.Render(frameOf(offset));
    ASSERT_TRUE(renderer.Frame() == fresh.Frame()) << "at " << offset;
  }
  EXPECT_TRUE(wasPainted);
  // The band's middle now crosses (70, 130), and (51, 111) just inside the shape's left edge.
  for (const auto& [x, y] : {std::pair(70, 130), std::pair(51, 111)}) {
    EXPECT_NE(PixelAt(x, y), offTheShape.Row(y)[x]) << "the band shows on the shape at " << x << ", " << y;
  }
}

// A turned band sweeps across a badge through the badge's mask, as the Battle tab's shine does, a pixel or
// two a frame, under a steady label and starting again at the top twice; once, the badge beneath turns blue.
// It is painted over a backdrop kept beneath it, and each frame must look as a full paint of its list does.
TEST_F(RendererTest, ASweepingShineIsPaintedOverItsBackdropWithThePixelsOfAFullPaint) {
  const Sprite* band = MakeSprite(R"(<rect y="8" width="20" height="4" fill="#FFF"/>)");
  const DrawCommand page = At({0, 0, 200, 200}, SpriteDraw{framed}, Color{}.WithAlpha(0.8f));
  const DrawCommand badge = At({50, 50, 150, 150}, SpriteDraw{disc}, Color::Hex(0xFFCC33));
  const DrawCommand label = At({80, 90, 120, 110}, TextDraw{U"1", Typeface::Numbers, 18});
  DrawCommand shine = At({30, 40, 170, 80}, SpriteDraw{band}, Color::Hex(0xFFE594, 0.4f));
  shine.mask = SpriteMask{disc, {{-50, -50}, {50, 50}}};

  bool wasKept = false;
  for (int frame = 0; frame < 90; ++frame) {
    shine.toCanvas = Affine::From({0, -40 + 2.5f * (frame % 40)}, -30, {1, 1});
    DrawList list{page, badge, shine, label};
    if (frame >= 50 && frame < 53) list[1].color = Color::Hex(0x3366FF);
    renderer.Render(list);

    Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
    reference.Render(list);
    ASSERT_TRUE(renderer.Frame() == reference.Frame()) << "in frame " << frame;
    wasKept |= renderer.BackdropByteCount() > 0;
  }
  EXPECT_TRUE(wasKept);
}

// As into the part of a window that shows the frame: rows further apart than the frame is wide.
TEST_F(RendererTest, PaintsIntoAnothersPixelsAsIntoItsOwnFrameAndTouchesNothingAround) {
  constexpr Pixel kAround = 0xFF123456;
  constexpr int kPitch = kFrameSize.x + 30;
  std::vector<Pixel> window(static_cast<std::size_t>(kPitch) * (kFrameSize.y + 20), kAround);
  const PixelView canvas(window.data() + 10 * kPitch + 15, kFrameSize, kPitch);
  const auto matches = [&](const Bitmap& frame) {
    for (int y = 0; y < kFrameSize.y; ++y) {
      if (!std::equal(frame.Row(y), frame.Row(y) + kFrameSize.x, canvas.Row(y))) return false;
    }
    return std::ranges::count(window, kAround) == std::ssize(window) - kFrameSize.x * kFrameSize.y;
  };
  DrawList list{At({-20, 30, 120, 110}, SpriteDraw{framed}), At({60, 60, 260, 140}, SpriteDraw{disc}),
                At({20, 150, 80, 180}, TextDraw{U"12", Typeface::Numbers, 20})};
  Renderer own(*fonts, kCanvas.Size(), kFrameSize);

  renderer.PaintInto(canvas, false);
  for (int round = 0; round < 3; ++round) {
    list[1].toCanvas.origin += {7, -5};
    own.Render(list);
    EXPECT_FALSE(renderer.Render(list).empty());
    EXPECT_TRUE(renderer.Frame().Size() == Vec2Int{}) << "it keeps no frame of its own";
    EXPECT_TRUE(matches(own.Frame())) << "in round " << round;
  }
  // Pixels that were lost are painted afresh, and only when they were.
  std::fill_n(canvas.Row(0), kFrameSize.x, kRed);
  renderer.PaintInto(canvas, false);
  EXPECT_TRUE(renderer.Render(list).empty());
  renderer.PaintInto(canvas, true);
  EXPECT_THAT(renderer.Render(list), ElementsAre(canvas.Bounds()));
  EXPECT_TRUE(matches(own.Frame()));
  renderer.Resize(kFrameSize);
  renderer.Render(list);
  EXPECT_TRUE(renderer.Frame() == own.Frame());
}

// At rest, the cache keeps what the frame shows, what a loop used since the last rest, and what was prepared.
TEST_F(RendererTest, AtRestForgetsWhatIsNoLongerShownAndStillPaintsTheNextFrameAlike) {
  const DrawCommand prepared = At({0, 0, 120, 60}, SpriteDraw{halves});
  renderer.Prepare(prepared);
  renderer.Render(
      {At({0, 0, 150, 150}, SpriteDraw{disc}), At({0, 0, 60, 30}, TextDraw{U"77", Typeface::Numbers, 24})});
  const std::uint64_t lastRest = renderer.FrameNumber();
  // A pulse that comes round again, and the screen that it rests on.
  const DrawList shown{At({10, 10, 90, 70}, SpriteDraw{framed}), At({100, 100, 140, 140}, SpriteDraw{disc}),
                       At({20, 150, 80, 180}, TextDraw{U"12", Typeface::Numbers, 20})};
  DrawList pulsing = shown;
  for (const int side : {44, 48, 40}) {
    pulsing[1] = At({100, 100, 100 + side, 100 + side}, SpriteDraw{disc});
    renderer.Render(pulsing);
  }
  renderer.Render(shown);
  const std::size_t before = renderer.CachedByteCount();

  renderer.ForgetUnused(lastRest);
  EXPECT_THAT(renderer.CachedSizesOf(*disc), ElementsAre(Vec2Int{40, 40}, Vec2Int{44, 44}, Vec2Int{48, 48}));
  EXPECT_THAT(renderer.CachedSizesOf(*halves), SizeIs(1));
  EXPECT_LT(renderer.CachedByteCount(), before - 150 * 150 * sizeof(Pixel));
  // A rest with nothing drawn since the last keeps only what is shown.
  renderer.ForgetUnused(renderer.FrameNumber());
  EXPECT_THAT(renderer.CachedSizesOf(*disc), ElementsAre(Vec2Int{40, 40}));
  EXPECT_THAT(renderer.CachedSizesOf(*halves), SizeIs(1));

  DrawList next = shown;
  next.push_back(At({0, 0, 150, 150}, SpriteDraw{disc}, {1, 1, 1, 0.5f}));
  next.push_back(prepared);
  next[2].content = TextDraw{U"77", Typeface::Numbers, 24};
  renderer.Render(next);
  Renderer reference(*fonts, kCanvas.Size(), kFrameSize);
  reference.Render(next);
  EXPECT_TRUE(renderer.Frame() == reference.Frame());
}

// A white sprite keeps its alphas beside its pixels, for turning: the cache counts both, and gives both back.
TEST_F(RendererTest, CountsTheAlphasOfAWhiteSpriteUntilItIsForgotten) {
  const std::size_t empty = renderer.CachedByteCount();
  renderer.Render({At({0, 0, 150, 150}, SpriteDraw{disc})});
  EXPECT_GE(renderer.CachedByteCount() - empty, 150 * 150 * (sizeof(Pixel) + 1));
  renderer.Render({});
  renderer.ForgetUnused(renderer.FrameNumber());
  EXPECT_EQ(renderer.CachedByteCount(), empty);
}

TEST_F(RendererTest, KeepsItsCacheBoundedAndSurvivesAbsurdPlacements) {
  for (int side = 100; side < 200; ++side) renderer.Render({At({0, 0, side, side}, SpriteDraw{disc})});
  EXPECT_LE(renderer.CachedByteCount(), 4 * renderer.Frame().ByteCount());

  for (const float scale : {0.0f, 1e-5f, 1e9f, std::nanf("")}) {
    DrawList list{At({0, 0, 50, 50}, SpriteDraw{}),
                  At({0, 0, 50, 50}, TextDraw{U"1", Typeface::Numbers, 20})};
    for (DrawCommand& command : list) command.toCanvas = Affine::From({}, 10, {scale, scale});
    renderer.Render(list);
  }
  renderer.Render({});
  EXPECT_EQ(CountOf(kBlack), 200 * 200);
}

}  // namespace
}  // namespace sumweave
