#include "screens/play/bars/prop_region.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/frame_data.h"
#include "common/screen_adapter.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

class PropRegionTest : public ViewTest {
 protected:
  // Built out of sight and wired before it shows, as the play screen does.
  Node& screen = Root().AddChild("Screen").SetActive(false);
  PropRegion& bar = BuildPropRegion(screen);

  PropRegionTest() {
    bar.Init({});
    screen.SetActive(true);
  }
};

constexpr double kTick = 1.0 / 120;

// The hop as its keyframes have it, with no rounding.
Sequence PlayUnrounded(Node& twin) {
  constexpr Vec3 kRest, kHop{0, 68.4f}, kBounce{0, 13.6f};
  const FramePathData track{twin,
                            FramePathType::AnchorPos3D,
                            {{0, kRest},
                             {11, kHop},
                             {20, kRest},
                             {26, kBounce},
                             {32, kRest},
                             {45, kRest},
                             {56, kHop},
                             {65, kRest},
                             {71, kBounce},
                             {77, kRest}}};
  Sequence loop(twin);
  loop.Append(ExtensionMethodMotix::DOFramePath(track)).AppendInterval(2).SetLoops(Tween::kForever);
  return loop;
}

TEST_F(PropRegionTest, TheHintHopsOnWholePixelsOfTheWindowAsTheTrackIsTimed) {
  Node& twin = Root().AddChild("Twin");
  // As launched, a window of 540x960 pixels resized to twice that, and to 700x1061, which draws 597x1061
  // between bars.
  for (const Vec2Int frame : {Vec2Int{540, 960}, Vec2Int{1080, 1920}, Vec2Int{597, 1061}}) {
    SCOPED_TRACE(frame.y);
    TheStage().SetFrameSize(frame);
    const float pixel = TheStage().CanvasSize().y / static_cast<float>(frame.y);
    bar.PlayTipHint();
    Sequence exact = PlayUnrounded(twin);
    float highest = 0, farthest = 0;
    // Over a whole cycle and into the next.
    for (int tick = 0; tick < 480; ++tick) {
      Step(kTick);
      const float shown = bar.m_HintRect->AnchoredPosition().y;
      const float pixels = shown / pixel;
      EXPECT_NEAR(pixels, std::round(pixels), 1e-3) << tick;
      EXPECT_EQ(bar.m_HintRect->AnchoredPosition().x, 0);
      farthest = std::max(farthest, std::abs(shown - twin.AnchoredPosition().y) / pixel);
      highest = std::max(highest, shown);
    }
    EXPECT_LE(farthest, 0.5f);
    EXPECT_NEAR(highest, std::round(68.4f / pixel) * pixel, 1e-3);
    exact.Kill();
  }
  TheStage().SetFrameSize({540, 960});
}

TEST_F(PropRegionTest, AStoppedOrRestartedHopIsBackAtRest) {
  bar.PlayTipHint();
  Wait(0.1, kTick);
  ASSERT_GT(bar.m_HintRect->AnchoredPosition().y, 0);
  bar.PlayTipHint();
  EXPECT_EQ(bar.m_HintRect->AnchoredPosition(), Vec2{});
  Wait(0.1, kTick);
  bar.StopTipHint();
  Wait(1, kTick);
  EXPECT_EQ(bar.m_HintRect->AnchoredPosition(), Vec2{});
}

}  // namespace
}  // namespace sumweave
