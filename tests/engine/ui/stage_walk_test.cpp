#include <ranges>

#include "engine/core/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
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

  Named("still").SetSorting(Sorting{SortingLayer::Dialog});
  EXPECT_THAT(Names(),
              testing::ElementsAre("", "box", "a", "b", "last", "still", "still child", "new", "Overlay"));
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

// Drawing still asks every graphic for its commands, so what changes in them alone shows at once.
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

}  // namespace
}  // namespace sumweave
