/*
 * Drives a pager by calls and by simulated swipes. The callbacks name each page node after the
 * index it was filled with and write a trace, so the tests can tell which index a reused node
 * stands for and in what order pages were filled and reached.
 */
#include "common/flip_page_scroll_rect.h"

#include "engine/core/stage.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

constexpr Vec2 kPage{400, 300};

class PagerTest : public EngineTest {
 protected:
  PagerTest() {
    pager.Init(
        kPage, [](Node& parent) -> Node& { return parent.AddChild("page"); }, {},
        [this](bool isNow, Node& page, int index) {
          page.SetName(std::to_string(index));
          trace += (isNow ? "now" : "fill") + page.Name() + " ";
        },
        [this](Node& page, int) { trace += "to" + page.Name() + " "; });
  }

  // These members are built in the order of their declaration: the content needs the viewport, and
  // the pager needs both. They exist before the constructor's body calls Init.
  Node& viewport = TheStage().Root().AddChild("viewport").SetSize(kPage);
  Node& content = viewport.AddChild("content");
  FlipPageScrollRect& pager = viewport.Add<FlipPageScrollRect>(content);
  std::string trace;
};

TEST_F(PagerTest, ThreePagesServeAnyNumber) {
  pager.Show(5, 7);
  pager.Move(true);
  pager.Move(true);
  pager.Move(false);
  pager.Move(false);
  Wait(0.35);
  // Of seven pages, 6 is the last, so the second move forward leaves no trace.
  EXPECT_EQ(trace, "fill4 now5 fill6 to6 fill4 to5 fill3 to4 ");
  EXPECT_EQ(content.ChildCount(), 3);
  EXPECT_NEAR(Distance(pager.GetNowItem()->LocalToWorld({kPage.x / 2, 0}), {}), 0, 1e-4);

  pager.HideUI();
  pager.Move(true);
  EXPECT_EQ(pager.GetNowItem(), nullptr);
}

TEST_F(PagerTest, ADragOrAFlickMovesOnePageAtMost) {
  const struct {
    float distance;
    int frames;
    int page;
  } cases[] = {{-150, 60, 5}, {-300, 60, 6}, {-150, 4, 6}, {150, 4, 4}, {-1000, 60, 6}, {700, 6, 4}};
  // A slow drag of 150 on a page of 400 springs back and one of 300 turns the page, while 150
  // within 4 frames counts as a flick. Even 1000, two and a half pages, moves one page.
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} in {} frames", each.distance, each.frames));
    pager.Show(5, 12);
    Swipe(*this, {}, {each.distance, 0}, each.frames);
    Wait(0.5);
    EXPECT_EQ(pager.GetNowItem()->Name(), std::to_string(each.page));
    EXPECT_EQ(content.AnchoredPosition().x, -kPage.x * each.page);
  }
}

}  // namespace
}  // namespace sumweave
