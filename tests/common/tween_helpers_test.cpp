/*
 * Starts tweens on one or two nodes, steps the clock and reads the position, angle, text or colour
 * they show at chosen moments. The first tests cover single helpers. The later ones build keyframe
 * tracks as FramePathData and play them as a group or an endless loop, where tracks must keep to a
 * common clock.
 */
#include "common/extension_method_motix.h"
#include "common/frame_data.h"
#include "engine/core/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace ExtensionMethodMotix;

class TweenHelpersTest : public EngineTest {
 protected:
  Node& node = TheStage().Root().AddChild("node");
  Node& other = TheStage().Root().AddChild("other");
};

TEST_F(TweenHelpersTest, ACountShowsBothEndsExactly) {
  auto& label = node.Add<Label>();
  int completions = 0;
  DOTextNum(label, -3, 2'000'000'001, 1, true, [&] { ++completions; });
  Step(0);
  EXPECT_EQ(label.Text(), "-3");
  Wait(2);
  // Floats of this size lie 128 apart, so an end value that went through one would not show its
  // last digit.
  EXPECT_EQ(label.Text(), "+2000000001");
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenHelpersTest, APathSharesItsTimeByLength) {
  // Three points make a curve: two controls and an end. The first curve is 300 long and the second
  // 100, so at 0.75 s the node stands at the joint, (300, 0).
  const std::vector<Vec2> path = {{100, 0}, {200, 0}, {300, 0}, {300, 50}, {300, 50}, {300, 100}};
  // Four points do not divide into whole curves, so no tween starts.
  EXPECT_FALSE(DOAnchorBezierPath(node, {}, std::span(path).first(4), 1).IsActive());
  DOAnchorBezierPath(node, {}, path, 1);
  Step(0.75);
  EXPECT_EQ(node.AnchoredPosition(), (Vec2{300, 0}));
  Step(0.25);
  EXPECT_EQ(node.AnchoredPosition(), (Vec2{300, 100}));
}

TEST_F(TweenHelpersTest, AShakeSwingsEverLessAboutItsStart) {
  DOShakeAnchorRotation(node.SetRotation(5), 3, 30, 2);
  // The swings about the starting angle 5 shrink from 30 to 20 to 10: 35 at 0.5 s, -15 at 1.5 s
  // and 15 at 2.5 s, then back to 5 at 3 s.
  for (const auto& [seconds, angle] : {std::pair{0.5, 35}, {1, -15}, {1, 15}, {0.5, 5}}) {
    Step(seconds);
    EXPECT_NEAR(node.Rotation(), angle, 0.01);
  }
}

TEST_F(TweenHelpersTest, OnlyTheFastRotationTakesTheShortWay) {
  // Halfway tells the two apart: interpolating the plain numbers 350 and 10 gives 180, while the
  // short turn of 20 degrees passes through 0.
  DOLocalRotate(node, 350, 10, 1).SetEase(Ease::Linear);
  DOLocalRotationZ(other.SetRotation(350), 10, 1).SetEase(Ease::Linear);
  Step(0.5);
  EXPECT_EQ(node.Rotation(), 180);
  EXPECT_EQ(other.Rotation(), 0);
}

TEST_F(TweenHelpersTest, AFollowerReachesAMovingTargetAndOutlivesAVanishedOne) {
  // The target comes to rest at 0.9 s, before the follower's full second is up, so the follower's
  // end point is known.
  TweenWorldPosition(other, {3, 4}, 0.9f);
  DOMoveTarget(node, other, 1);
  Wait(0.5);
  EXPECT_LT(node.WorldPosition().x, 1.5f);
  Wait(0.55);
  EXPECT_NEAR(Distance(node.WorldPosition(), {3, 4}), 0, 1e-4);

  const Tween orphan = DOMoveTarget(node, other, 1);
  other.Destroy();
  Wait(1.1);
  EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenHelpersTest, TracksPlayTogetherAndALateOneWaitsHidden) {
  auto& image = other.Add<Image>();
  FramePathData move(node, FramePathType::AnchorPos3D,
                     {{0, Vec3{0, -700}}, {60, Vec3{0, -600}, Ease::Linear}});
  move.SetEndValue({0, -700});
  const FramePathData tint(other, FramePathType::ImageColor, {{10, Color{1, 0, 0}}, {20, Color{0, 0, 1}}});
  // Tracks run side by side at 60 frames a second, so the longer one, of 60 frames, sets the
  // duration.
  EXPECT_FLOAT_EQ(DOFrameGroup({{tint, move}}).Duration(), 1);

  Wait(9 * kFrame);
  // The tint's first key is at frame 10, and its node stays inactive until then.
  EXPECT_FALSE(other.IsActiveSelf());
  Step();
  EXPECT_TRUE(other.IsActiveSelf());
  EXPECT_NEAR(image.GetColor().r, 1, 1e-3);
  Wait(20 * kFrame);
  EXPECT_EQ(image.GetColor(), (Color{0, 0, 1}));
  // After 30 of its 60 frames the track is at -650, which is 50 above the -700 set as its end
  // value.
  EXPECT_NEAR(node.AnchoredPosition().y, 50, 0.01);
}

// Frame 150 is 2.5000002 s in float. A loop of that length would slip against the ticks, and every cycle
// would show angles of its own.
TEST_F(TweenHelpersTest, ALoopOfWholeFramesShowsTheSameAnglesEveryCycle) {
  constexpr double kTick = 1.0 / 120;
  // 300 ticks of 1/120 s make 2.5 s, the length of 150 frames.
  constexpr int kTicksPerCycle = 300;
  const FramePathData wobble(node, FramePathType::LocalRotate,
                             {{0, Vec3{0, 0, 0}},
                              {4, Vec3{0, 0, 5.574f}},
                              {9, Vec3{0, 0, -4.496f}},
                              {37, Vec3{0, 0, 0}},
                              {150, Vec3{0, 0, 0}}});
  Sequence loop = DOFramePath(wobble);
  loop.SetLoops(Tween::kForever);
  std::vector<float> firstCycle;
  for (int cycle = 0; cycle < 40; ++cycle) {
    for (int tick = 0; tick < kTicksPerCycle; ++tick) {
      Step(kTick);
      if (cycle == 0) {
        firstCycle.push_back(node.Rotation());
      } else if (tick < 80) {
        // The first 80 ticks cover 40 frames, just past the last movement at frame 37. The
        // comparison is exact because even a tiny slip per cycle would add up.
        ASSERT_EQ(node.Rotation(), firstCycle[tick]) << "cycle " << cycle << ", tick " << tick;
      }
    }
  }
  // A node that never turned would pass the comparisons above, so one angle must differ from zero.
  EXPECT_NE(firstCycle[3], 0);
}

}  // namespace
}  // namespace sumweave
