#include <ranges>

#include "engine/core/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/particle_emitter.h"
#include "engine/ui/stage_walk.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

// A walk takes from the last one what lies under nodes that have not changed since. Each test here changes
// something after a first walk and looks for it in the next; the rig also has every such walk checked against
// a fresh one, and a difference fails the test as a logged error.
class StageWalkTest : public EngineTest {
 protected:
  StageWalkTest() {
    Node& root = TheStage().Root();
    root.AddChild("still").AddChild("still child");
    Node& box = root.AddChild("box").SetSize({200, 200});
    box.Add<Mask>();
    box.AddChild("a").SetAnchoredPosition({300, 0}).AddChild("a1");
    box.AddChild("b");
    root.AddChild("last");
    WalkStage();
    Step();
  }

  static Node& Named(std::string_view name) { return *TheStage().Root().Find(name); }

  static std::optional<PlacedNode> PlacedOf(std::string_view name) {
    for (const PlacedNode& placed : WalkStage()) {
      if (placed.node->Name() == name) return placed;
    }
    return std::nullopt;
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const PlacedNode& placed : WalkStage()) names.push_back(placed.node->Name());
    return names;
  }
};

TEST_F(StageWalkTest, AMovedScaledOrTurnedNodeTakesItsChildrenAlong) {
  const Vec2 before = PlacedOf("a1")->toCanvas.origin;
  Named("a").SetAnchoredPosition({100, 50});
  EXPECT_EQ(PlacedOf("a1")->toCanvas.origin, before + Vec2(-200, 50));

  Named("box").SetScale(2);
  EXPECT_EQ(PlacedOf("a1")->toCanvas.xAxis, (Vec2{2, 0}));
  EXPECT_TRUE(PlacedOf("a1")->isRescaling);
  Step();
  // The scale is at rest now, which changes the placement of all under it without a change to any of them.
  EXPECT_FALSE(PlacedOf("a1")->isRescaling);

  Named("box").SetRotation(90);
  EXPECT_NEAR(PlacedOf("b")->toCanvas.xAxis.y, 2, 1e-5);
}

TEST_F(StageWalkTest, ChangesToTheTreeShowInTheNextWalk) {
  const std::vector<std::string> start = {"",   "still", "still child", "box",    "a",
                                          "a1", "b",     "last",        "Overlay"};
  EXPECT_EQ(Names(), start);

  Named("b").SetAsFirstSibling();
  EXPECT_THAT(Names(),
              testing::ElementsAre("", "still", "still child", "box", "b", "a", "a1", "last", "Overlay"));
  Named("a").SetActive(false);
  EXPECT_THAT(Names(), testing::ElementsAre("", "still", "still child", "box", "b", "last", "Overlay"));
  Named("a").SetActive(true);
  Named("b").SetAsLastSibling();
  EXPECT_EQ(Names(), start);

  Named("a1").SetParent(Named("still child"));
  EXPECT_THAT(Names(),
              testing::ElementsAre("", "still", "still child", "a1", "box", "a", "b", "last", "Overlay"));
  Named("a1").Destroy();
  Named("still child").AddChild("new");
  EXPECT_THAT(Names(),
              testing::ElementsAre("", "still", "still child", "new", "box", "a", "b", "last", "Overlay"));

  // A walk brought up to date where it stands gives up at a tree that has changed its shape, and what it
  // had brought up to date before then must hold.
  Step();
  const Vec2 before = PlacedOf("a")->toCanvas.origin;
  Named("box").SetAnchoredPosition({0, 40});
  Named("last").AddChild("late");
  EXPECT_EQ(PlacedOf("a")->toCanvas.origin, before + Vec2(0, 40));
  EXPECT_THAT(Names(), testing::ElementsAre("", "still", "still child", "new", "box", "a", "b", "last",
                                            "late", "Overlay"));

  Named("still").SetSorting(Sorting{SortingLayer::Dialog});
  EXPECT_THAT(Names(), testing::ElementsAre("", "box", "a", "b", "last", "late", "still", "still child",
                                            "new", "Overlay"));
}

TEST_F(StageWalkTest, WhatAParentPassesDownShowsInItsChildren) {
  const auto clipWidth = [] { return PlacedOf("a1")->clip.Size().x; };
  EXPECT_EQ(clipWidth(), 200);
  Named("box").Get<Mask>()->SetEnabled(false);
  EXPECT_EQ(clipWidth(), TheStage().CanvasSize().x);
  Named("box").Get<Mask>()->SetEnabled(true);
  EXPECT_EQ(clipWidth(), 200);

  const Sprite sprite{.name = "round", .size = {10, 10}};
  Named("box").Get<Mask>()->SetSprite(&sprite);
  EXPECT_EQ(PlacedOf("b")->mask->sprite, &sprite);

  Named("box").SetAlpha(0.5f);
  EXPECT_EQ(PlacedOf("a1")->alpha, 0.5f);
  Named("box").SetBlocksTouches(false);
  EXPECT_FALSE(PlacedOf("a1")->takesTouches);
  Named("box").SetSize({800, 800});
  EXPECT_EQ(clipWidth(), 800);
}

// A graphic's commands are taken from the last list until its look or its place changes, so what changes
// in a graphic alone must show at once.
TEST_F(StageWalkTest, AColourOrATextChangedAloneShowsInTheNextFrame) {
  Image& image = Named("b").SetSize({40, 40}).Add<Image>(Color{1, 0, 0});
  Label& label = Named("still child").SetSize({400, 80}).Add<Label>();
  label.SetText("one");
  DrawList list;
  BuildDrawList(list);
  Step();

  image.SetColor(Color{0, 0, 1});
  label.SetText("two");
  BuildDrawList(list);
  const auto colours = list | std::views::transform(&DrawCommand::color);
  EXPECT_THAT(std::vector(colours.begin(), colours.end()), testing::Contains(Color{0, 0, 1}));
  EXPECT_EQ(label.ShownText(), "two");
  const auto text = std::ranges::find_if(list, [](const DrawCommand& command) {
    const auto* draw = std::get_if<TextDraw>(&command.content);
    return draw && draw->text.Get() == U"two";
  });
  EXPECT_NE(text, list.end());
}

// A square that counts how often it is asked to draw. Its size may be changed behind the draw list's back.
class CountingSquare : public Graphic {
 public:
  void Draw(const Painter& painter) const override {
    ++draws;
    painter.Draw(SpriteDraw{}, Rect::Around({}, {m_Size, m_Size}), GetColor());
  }
  bool KeepsLook() const override { return true; }
  void SetSizeUnnoted(float size) { m_Size = size; }

  mutable int draws = 0;

 private:
  float m_Size = 10;
};

// The commands of each node are taken from the last list, and its graphics are asked again only once the
// look of one of them or the node's place has changed, or the list given is not the one filled last.
TEST_F(StageWalkTest, AGraphicIsAskedToDrawAgainOnlyOnceItsLookOrPlaceHasChanged) {
  CheckDrawLists(false);  // which would ask every graphic again
  CountingSquare& square = Named("b").SetSize({40, 40}).Add<CountingSquare>();
  Image& neighbour = Named("b").Add<Image>(Color{1, 0, 0});
  Image& sibling = Named("a").Add<Image>(Color{1, 0, 0});
  DrawList list;
  DrawList other;

  struct Case {
    std::string_view name;
    std::function<void()> change;
    bool isAskedAgain;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"a colour",
       [&] {
         square.SetColor(Color{0, 1, 0});
       },
       true},
      {"the same colour",
       [&] {
         square.SetColor(Color{0, 1, 0});
       },
       false},
      {"another graphic's look on the node", [&] { neighbour.SetGrey(0.5f); }, true},
      {"a sibling's look", [&] { sibling.SetGrey(0.5f); }, false},
      {"a sibling's place",
       [] {
         Named("a").SetAnchoredPosition({10, 10});
       },
       false},
      {"an ancestor's place",
       [] {
         Named("box").SetAnchoredPosition({10, 10});
       },
       true},
      {"an ancestor's alpha", [] { Named("box").SetAlpha(0.5f); }, true},
      {"its own size",
       [] {
         Named("b").SetSize({50, 50});
       },
       true},
      {"another list", [&] { list.swap(other); }, true},
      {"a list without it",
       [&] {
         Named("b").SetActive(false);
         BuildDrawList(list);
         Named("b").SetActive(true);
       },
       true},
  };
  for (const Case& test : cases) {
    // Each in a frame of its own, after one in which the last change has shown.
    Step();
    BuildDrawList(list);
    const int before = square.draws;
    test.change();
    BuildDrawList(list);
    EXPECT_EQ(square.draws - before, test.isAskedAgain ? 1 : 0) << test.name;
  }
}

TEST_F(StageWalkTest, AGraphicThatMovesByItselfIsAskedEveryFrame) {
  CheckDrawLists(false);
  const Sprite sprite{.name = "dot", .size = {10, 10}};
  ParticleEmitter::Settings settings{.sprites = {&sprite}, .burst = 3, .speed = {100, 100}};
  Named("b").Add<ParticleEmitter>(settings);
  DrawList list;
  BuildDrawList(list);
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    const DrawList before = list;
    BuildDrawList(list);
    EXPECT_NE(list, before) << frame;
  }
}

// While the stage keeps its shape, the list is changed where it stands, and says which of its commands it
// changed: only those of graphics whose look or place changed. The rig checks each list against a fresh one.
TEST_F(StageWalkTest, WhileTheStageKeepsItsShapeTheListChangesWhereItStands) {
  Named("a").SetAnchoredPosition({50, 0}).Add<Image>(Color{1, 0, 0});
  Image& image = Named("b").Add<Image>(Color{1, 0, 0});
  Named("a1").Add<Image>(Color{0, 1, 0});
  Named("last").Add<Image>(Color{0, 0, 1});
  DrawList list;
  BuildDrawList(list);
  const auto indexOf = [&](const Image& shown) {
    return static_cast<std::size_t>(std::ranges::find(list, shown.GetColor(), &DrawCommand::color) -
                                    list.begin());
  };

  struct Case {
    std::string_view name;
    std::function<void()> change;
    bool isInPlace;
    std::function<std::vector<std::size_t>()> edited;
  };
  const auto none = [] { return std::vector<std::size_t>{}; };
  const std::vector<Case> cases = {
      {"nothing", [] {}, true, none},
      {"a colour",
       [&] {
         image.SetColor(Color{1, 1, 0});
       },
       true, [&] { return std::vector{indexOf(image)}; }},
      {"a place that takes a child along",
       [] {
         Named("a").SetAnchoredPosition({50, 5});
       },
       true,
       [&] {
         return std::vector<std::size_t>{0, 1};
       }},
      {"a place and a colour far apart",
       [&] {
         Named("last").SetAnchoredPosition({0, 5});
         image.SetColor(Color{1, 0, 1});
       },
       true,
       [&] {
         return std::vector<std::size_t>{2, 3};
       }},
      {"a graphic more on a node",
       [&] {
         Named("b").Add<Image>(Color{1, 1, 1});
       },
       false, none},
      {"a node moved out of its clip",
       [] {
         Named("a").SetAnchoredPosition({310, 0});
       },
       false, none},
      {"a node back in it",
       [] {
         Named("a").SetAnchoredPosition({50, 0});
       },
       false, none},
      {"a node hidden", [] { Named("a").SetAlpha(0); }, false, none},
      {"a node shown again", [] { Named("a").SetAlpha(1); }, false, none},
      {"a node out of the tree", [] { Named("last").SetActive(false); }, false, none},
      {"a walk in between",
       [&] {
         image.SetColor(Color{0, 1, 1});
         WalkStage();
       },
       false, none},
  };
  for (const Case& test : cases) {
    Step();
    BuildDrawList(list);
    const DrawCommand* data = list.data();
    test.change();
    const DrawListEdits edits = BuildDrawList(list);
    EXPECT_EQ(edits.isInPlace, test.isInPlace) << test.name;
    if (!test.isInPlace) continue;
    EXPECT_EQ(list.data(), data) << test.name;
    EXPECT_THAT(edits.edited, testing::ElementsAreArray(test.edited())) << test.name;
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// A graphic that moves by itself is drawn again in place every frame, with what did not change left alone.
TEST_F(StageWalkTest, AGraphicThatMovesByItselfChangesTheListWhereItStands) {
  const Sprite sprite{.name = "dot", .size = {10, 10}};
  Named("still").Add<Image>(Color{1, 0, 0});
  Named("b").Add<ParticleEmitter>(ParticleEmitter::Settings{
      .sprites = {&sprite}, .burst = 3, .lifetime = {100, 100}, .speed = {100, 100}});
  DrawList list;
  BuildDrawList(list);
  Step();
  BuildDrawList(list);
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    const DrawListEdits edits = BuildDrawList(list);
    EXPECT_TRUE(edits.isInPlace) << frame;
    EXPECT_THAT(edits.edited, testing::ElementsAre(1, 2, 3)) << frame;
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The check that the tests run with catches a graphic whose setter forgets to say that its look changed.
TEST_F(StageWalkTest, AListThatKeptWhatHasChangedIsReported) {
  CountingSquare& square = Named("b").Add<CountingSquare>();
  Step();
  DrawList list;
  BuildDrawList(list);
  BuildDrawList(list);
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());

  square.SetSizeUnnoted(20);
  BuildDrawList(list);
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("draw list kept commands")));
}

}  // namespace
}  // namespace sumweave
