/*
 * Runs one scenario on a vertical and a horizontal grid: open a long list in the middle, glide
 * past its end, then show a short list. The fill callback records which index each cell node was
 * last given, which reveals how nodes are reused.
 */
#include "common/circular_scroll_rect.h"

#include "engine/core/stage.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using CircularScrollRectTest = EngineTest;

TEST_F(CircularScrollRectTest, LaysOutAndRecyclesAlongEitherAxis) {
  for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
    const bool isVertical = axis == Axis::Vertical;
    Node& viewport = TheStage().Root().AddChild("viewport").SetSize({300, 300});
    auto& view = viewport.Add<ScrollView>(viewport.AddChild("content"), axis);
    auto& grid =
        viewport.Add<CircularScrollRect>([](Node& parent) -> Node& { return parent.AddChild("cell"); });
    grid.m_Row = 2;
    grid.m_Spacing = 10;
    grid.Top = 5;
    std::map<Node*, int> shown;
    grid.Init([&](Node& cell, int index) { shown[&cell] = index; });

    grid.ShowList(100, 21);
    EXPECT_FALSE(grid.CheckIsShow(19));
    EXPECT_EQ(grid.GetCellObj(21)->AnchoredPosition(), (isVertical ? Vec2{110, -1105} : Vec2{1105, -110}));
    EXPECT_EQ(view.Content().AnchoredPosition(), (isVertical ? Vec2{0, 1100} : Vec2{-1100, 0}));

    grid.TweenMoveToPos(500, 0.5f);
    Wait(0.6);
    EXPECT_TRUE(view.IsEnabled());
    EXPECT_EQ(shown[grid.GetCellObj(99)], 99);
    grid.ShowList(3);
    EXPECT_EQ(grid.GetObjList(1).size(), 2u);
    // Cells that are not needed may stay as inactive children, so the active ones are counted.
    EXPECT_EQ(std::ranges::count_if(view.Content().Children(), &Node::IsActiveSelf), 3);
    viewport.Destroy();
  }
}

}  // namespace
}  // namespace sumweave
