/*
 * Tests a scrolling list that keeps cells just for the rows in view and reuses them, and its
 * animation of one row rising to a higher place. The fixture's callbacks record which data index
 * each cell was last filled with, how many cells were made and when dragging starts and ends.
 * ExpectEveryRowInPlace compares that record with positions worked out afresh from the slot
 * number.
 */
#include "common/vertical_loop_scroll_rect.h"

#include "engine/core/stage.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

// Rows 100 high and 110 apart, below a margin of 20, in a view 1000 high.
class VerticalListTest : public EngineTest {
 protected:
  VerticalListTest() {
    list.m_Spacing = 10;
    list.m_Top = 20;
    list.Init([this](Node&) { ++cellsMade; },
              [this](Node& cell, int, int dataIndex) { shown[&cell] = dataIndex; }, {},
              [this](bool isDragging) { drags.push_back(isDragging); });
  }

  void ExpectEveryRowInPlace() {
    int cells = 0;
    for (int slot = 0; slot < 100; ++slot) {
      const float y = -20 - 110.0f * slot;
      const float yInView = y + content.AnchoredPosition().y;
      Node* cell = list.GetCell(slot);
      // yInView is the row's top edge, so 100 is a row that has just left above and -1000 one that
      // has just left below. Both limits still count as shown.
      ASSERT_EQ(cell != nullptr, yInView >= -1000 && yInView <= 100) << slot;
      if (!cell) continue;
      ++cells;
      EXPECT_EQ(cell->Parent(), &content) << slot;
      EXPECT_EQ(cell->AnchoredPosition(), (Vec2{0, y})) << slot;
      EXPECT_EQ(shown[cell], slot);
    }
    // Spare cells may remain as children, but they must be inactive.
    EXPECT_EQ(std::ranges::count_if(content.Children(), &Node::IsActiveSelf), cells);
    EXPECT_EQ(viewport.ChildCount(), 1);
  }

  Node& viewport = TheStage().Root().AddChild("viewport").SetSize({800, 1000});
  Node& content = viewport.AddChild("content");
  VerticalLoopScrollRect& list = viewport.Add<VerticalLoopScrollRect>(content, [](Node& parent) -> Node& {
    return parent.AddChild("cell").SetSize({700, 100});
  });
  int cellsMade = 0;
  std::map<Node*, int> shown;
  std::vector<bool> drags;
};

TEST_F(VerticalListTest, ReusesAScreenfulOfCellsWhileScrolling) {
  list.ShowList(100);
  // A margin of 20, 100 rows of 100 and 99 gaps of 10 make 11010.
  EXPECT_EQ(content.Height(), 11010);
  EXPECT_EQ(content.AnchoredPosition(), (Vec2{50, 0}));
  list.ShowCenterCell(50);
  // The middle of row 50 lies at 20 + 5500 + 50 = 5570, less half the view, 500.
  EXPECT_EQ(content.AnchoredPosition().y, 5070);
  ExpectEveryRowInPlace();

  Swipe(*this, {0, 400}, {0, -400}, 10);
  Wait(1);
  EXPECT_LT(content.AnchoredPosition().y, 4000);
  ExpectEveryRowInPlace();
  // The shown range is 1100 deep, which holds at most 11 rows set 110 apart.
  EXPECT_LE(cellsMade, 11);
  EXPECT_THAT(drags, testing::ElementsAre(true, false));
}

TEST_F(VerticalListTest, APreparedRiseShowsTheOldOrder) {
  list.ShowRankUpList(100, 40, 36);
  EXPECT_EQ(content.AnchoredPosition().y, 20 + 110 * 41 - 1000 + 6);
  // The data is already in its new order with the riser at 36, so slot 36 shows index 37 and slot
  // 39 shows index 40, as they stood before the rise.
  for (const auto& [slot, dataIndex] : {std::pair{35, 35}, {36, 37}, {39, 40}, {40, 40}}) {
    EXPECT_EQ(shown[list.GetCell(slot)], dataIndex);
  }
}

TEST_F(VerticalListTest, EveryRiseEndsOnTimeWithEveryRowInPlace) {
  for (const auto& [from, to] : {std::pair{40, 40}, {40, 37}, {40, 20}, {99, 0}, {3, 1}, {60, 15}}) {
    SCOPED_TRACE(fmt::format("{} to {}", from, to));
    list.ShowRankUpList(100, from, to);
    Node* mover = list.GetCell(from);
    bool isOver = false;
    // The mover was filled as row from, so this callback has to record its new index, or the last
    // check would fail.
    list.PlayRankChangeAni([&](Node& cell, float, float, float) { shown[&cell] = to; },
                           [&] { isOver = true; });

    // A rise takes 0.35 s plus 0.1 s a row, counting at least five rows: 40 to 37 lasts 0.85 s and
    // 40 to 20 lasts 2.35 s. The checks fall two frames before that end and one after it.
    Wait(0.35 + 0.1 * std::max(from - to, 5) - 2 * kFrame);
    EXPECT_FALSE(isOver);
    EXPECT_EQ(list.GetCell(to), nullptr);
    Wait(3 * kFrame);
    EXPECT_TRUE(isOver);
    // The cell that set out must itself arrive, not a newly filled one.
    EXPECT_EQ(list.GetCell(to), mover);
    Wait(0.3);
    ExpectEveryRowInPlace();
  }
}

TEST_F(VerticalListTest, ANewListEndsARiseWithoutItsCallback) {
  list.ShowRankUpList(100, 90, 60);
  list.PlayRankChangeAni({}, [] { ADD_FAILURE(); });
  // A rise of 30 rows would last 3.35 s, so the new list cuts it off midway, and the 5 s below run
  // past its planned end.
  Wait(0.5);
  list.ShowList(100);
  Wait(5);
  ExpectEveryRowInPlace();
}

}  // namespace
}  // namespace sumweave
