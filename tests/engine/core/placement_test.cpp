#include <functional>
#include <map>
#include <string>

#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/ui/layout_group.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using PlacementTest = EngineTest;

TEST_F(PlacementTest, TheCanvasHoldsTheReferenceSizeOnEveryScreen) {
  const std::pair<Vec2Int, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}};
  for (const auto& [screen, canvas] : cases) {
    device.facts.screenSize = screen;
    Relaunch();
    EXPECT_EQ(TheStage().Root().Size(), canvas);
    EXPECT_EQ(TheStage().Root().AddChild("").Place(Anchor::kTop, {}, {}).WorldPosition(), (Vec2{0, 5}));
  }
}

TEST_F(PlacementTest, SizesFollowTheParentAtOnce) {
  Node& parent = TheStage().Root().AddChild("").SetSize({400, 200});
  Node& child = parent.AddChild("").SetPivot(Anchor::kTopLeft).Stretch({10, 20, 30, 40});
  EXPECT_EQ(child.Size(), (Vec2{360, 140}));
  EXPECT_EQ(child.LocalPosition(), (Vec2{-190, 80}));
  parent.SetWidth(600);
  child.SetOffsetMin({110, 40});
  EXPECT_EQ(child.Size(), (Vec2{460, 140}));
}

TEST_F(PlacementTest, ReparentingCanKeepTheWorldPlacement) {
  Node& from = TheStage().Root().AddChild("").SetScale(2).SetRotation(30).SetAnchoredPosition({100, 50});
  Node& to = TheStage().Root().AddChild("").Stretch().SetScale(0.5f).SetRotation(-45);
  Node& child = from.AddChild("").Stretch({5, 5, 20, 30});
  const Vec2 corner = child.LocalToWorld(child.LocalRect().max);
  child.SetParent(to, Keep::WorldPlacement);
  EXPECT_LT(Distance(child.LocalToWorld(child.LocalRect().max), corner), 1e-4);
}

TEST_F(PlacementTest, NestedLayoutGroupsFitTheirActiveChildren) {
  Node& column = TheStage().Root().AddChild("");
  column.Add<LayoutGroup>(
      LayoutGroup::Settings{.spacing = {0, 10}, .padding = Edges::All(5), .fitsHeight = true});
  Node& title = column.AddChild("").SetSize({100, 40});
  Node& grid = column.AddChild("").SetWidth(210);
  grid.Add<LayoutGroup>(LayoutGroup::Settings{
      .columns = 2, .spacing = {10, 10}, .alignment = Anchor::kTopLeft, .fitsHeight = true});
  for (int i = 0; i < 4; ++i) grid.AddChild("").SetActive(i != 1);
  Step();
  EXPECT_EQ(column.Height(), 270);
  EXPECT_EQ(title.LocalPosition(), (Vec2{0, 110}));
  EXPECT_EQ(grid.Child(3).LocalPosition(), (Vec2{-55, -55}));
}

// A steady frame works nothing out again; each change that a layout reads makes it arrange once more, in the
// frame of the change, also when the change is to a group inside it.
TEST_F(PlacementTest, ALayoutIsWorkedOutAgainOnlyWhenWhatItReadsChanges) {
  Node& holder = TheStage().Root().AddChild("").SetSize({400, 200});
  Node& row = holder.AddChild("").Stretch();
  auto& layout = row.Add<LayoutGroup>(LayoutGroup::Row(10));
  Node& first = row.AddChild("").SetSize({50, 50});
  Node& second = row.AddChild("").SetSize({30, 30});
  Node& column = row.AddChild("").SetWidth(40);
  auto& inner = column.Add<LayoutGroup>(LayoutGroup::Settings{.spacing = {0, 5}, .fitsHeight = true});
  for (int i = 0; i < 2; ++i) column.AddChild("").SetSize({40, 40});
  const std::map<std::string, std::function<void()>> changes = {
      {"a child's size", [&] { second.SetWidth(70); }},
      {"a child's pivot", [&] { first.SetPivot(Anchor::kLeft); }},
      {"a child hidden", [&] { first.SetActive(false); }},
      {"a child added",
       [&] {
         row.AddChild("").SetSize({20, 20});
       }},
      {"the children's order", [&] { second.SetAsFirstSibling(); }},
      {"a child kept out", [&] { second.Add<IgnoreLayout>(); }},
      {"the settings", [&] { layout.EditSettings().spacing.x = 40; }},
      {"an inner group's settings", [&] { inner.EditSettings().spacing.y = 15; }},
      {"a grandparent's size", [&] { holder.SetWidth(300); }},
  };
  Step();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int before = layout.Arrangements();
    // What moves without changing sizes is left alone.
    first.SetScale(1.5f).SetRotation(10);
    second.SetAnchoredPosition(second.AnchoredPosition() + Vec2{3, 0});
    Step();
    EXPECT_EQ(layout.Arrangements(), before);
    change();
    Step();
    EXPECT_EQ(layout.Arrangements(), before + 1);
  }
  EXPECT_EQ(column.Height(), 95);
}

// While the tree stands, the layout passes its groups over. What else a group reads still arranges it in the
// next frame: being live again after the tree changed while it was not, or settings edited after it ran.
TEST_F(PlacementTest, AGroupPassedOverStillFollowsWhatItReadsBesidesTheTree) {
  Node& row = TheStage().Root().AddChild("").SetSize({400, 100});
  auto& layout = row.Add<LayoutGroup>(LayoutGroup::Row(10));
  Node& first = row.AddChild("").SetSize({50, 50});
  Node& second = row.AddChild("").SetSize({30, 30});
  Node& late = TheStage().Root().AddChild("").SetSize({40, 40});
  Node& follower = TheStage().Root().AddChild("");
  // One that isn't passed over, and comes after the group, edits its settings.
  float spacing = 10;
  TheStage().layoutDue.Connect(follower, [&] {
    if (layout.GetSettings().spacing.x != spacing) layout.EditSettings().spacing.x = spacing;
  });
  Step();
  EXPECT_EQ(second.LocalPosition().x, 30);

  layout.SetEnabled(false);
  Step();
  first.SetWidth(70);
  Step();
  EXPECT_EQ(second.LocalPosition().x, 30);
  layout.SetEnabled(true);
  // Nothing but a scale changes in the frame that it comes back in.
  late.SetScale(2);
  Step();
  EXPECT_EQ(second.LocalPosition().x, 40);

  spacing = 20;
  late.SetScale(3);
  Step();
  late.SetScale(4);
  Step();
  EXPECT_EQ(second.LocalPosition().x, 45);
}

// A receiver that is not passed over may change the tree in a layout that passes the groups over: the groups
// after it then arrange in that same layout.
TEST_F(PlacementTest, AGroupAfterAReceiverThatChangesTheTreeArrangesInTheSameLayout) {
  Node& row = TheStage().Root().AddChild("").SetSize({400, 100});
  Node* first = nullptr;
  float width = 50;
  TheStage().layoutDue.Connect(row, [&] { first->SetWidth(width); });
  row.Add<LayoutGroup>(LayoutGroup::Row(10));
  first = &row.AddChild("").SetSize({50, 50});
  Node& second = row.AddChild("").SetSize({30, 30});
  // Changes that are not the tree's, so that the layouts come to pass the group over.
  Node& turning = TheStage().Root().AddChild("");
  for (int frame = 0; frame < 3; ++frame) {
    turning.SetRotation(static_cast<float>(frame));
    Step();
  }
  EXPECT_EQ(second.LocalPosition().x, 30);

  width = 70;
  turning.SetRotation(5);
  Step();
  EXPECT_EQ(second.LocalPosition().x, 40);
}

// The layout is due once a node has noted a change since it last began: again after a layout that changed
// something itself, until one changes nothing; never in a frame in which nothing has changed.
TEST_F(PlacementTest, TheLayoutRunsOnlyOnceSomethingHasChangedSinceItLastBegan) {
  Node& follower = TheStage().Root().AddChild("");
  Node& leader = TheStage().Root().AddChild("");
  int layouts = 0;
  TheStage().layoutDue.Connect(follower, [&] {
    ++layouts;
    follower.SetWidth(std::min(follower.Width() + 10, leader.Width()));
  });
  const auto layoutsInAStep = [&] {
    const int before = layouts;
    Step();
    return layouts - before;
  };
  for (int settling = 0; layoutsInAStep() > 0; ++settling) ASSERT_LT(settling, 100);

  EXPECT_EQ(layoutsInAStep(), 0);
  leader.SetWidth(130);
  // Three steps of 10 to catch up, and one more that finds nothing left to do.
  EXPECT_THAT((std::vector{layoutsInAStep(), layoutsInAStep(), layoutsInAStep(), layoutsInAStep(),
                           layoutsInAStep(), layoutsInAStep()}),
              testing::ElementsAre(1, 1, 1, 1, 0, 0));
  EXPECT_EQ(follower.Width(), 130);
  leader.SetRotation(5);
  EXPECT_EQ(layoutsInAStep(), 1);
  EXPECT_EQ(layoutsInAStep(), 0);
}

}  // namespace
}  // namespace sumweave
