/*
 * Plays simulated ads through the ad service and checks their countdown, their events and what
 * they leave on the stage's overlay. The fixture makes its screen the network's view, so a
 * presented ad appears there and reports back through the callback. Time moves only when a test
 * waits, which makes the seconds in the texts exact.
 */
#include "screens/simulated/simulated_ad_screen.h"

#include "engine/core/stage.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "support/services_test.h"

namespace sumweave {
namespace {

class SimulatedAdScreenTest : public ServicesTest {
 protected:
  SimulatedAdScreenTest() { Services().ads.network.SetView(screen); }

  void TapClose() {
    const auto nodes = InspectStage();
    const auto close = std::ranges::find_if(
        nodes, [](const NodeReport& each) { return each.isTappable && each.node->Name() == "AdClose"; });
    ASSERT_NE(close, nodes.end());
    // Touches are fed in canvas units, so the world position is scaled first.
    Input::Get().FeedDown(close->node->WorldPosition() * TheStage().UnitsPerWorldUnit());
    Input::Get().FeedUp();
    Settle();
  }

  // Works only while a video is up, because the label is looked up by name and used directly.
  static std::string RewardText() { return TheStage().Overlay().Find("m_RewardText")->Get<Label>()->Text(); }

  SimulatedAdScreen screen;
};

TEST_F(SimulatedAdScreenTest, AVideoCountsDownAndTakesTouchesWhileTheAppIsPaused) {
  std::vector<AdEventType> events;
  Services().ads.network.Present(FullScreenAdKind::Rewarded, {}, true,
                                 [&](const AdEvent& event) { events.push_back(event.type); });
  Wait(1.5);
  EXPECT_TRUE(engine->IsPaused());
  EXPECT_EQ(RewardText(), "Reward in 2 s");

  // The ad's own pause lets the countdown run, but a minimised app stops it: after ten more
  // seconds the text still says 2 s.
  engine->SetPaused(PauseReason::Minimised, true);
  Wait(10, 1);
  engine->SetPaused(PauseReason::Minimised, false);
  EXPECT_EQ(RewardText(), "Reward in 2 s");
  Wait(2);
  EXPECT_EQ(RewardText(), "Reward earned!");

  TapClose();
  using enum AdEventType;
  EXPECT_THAT(events, testing::ElementsAre(Displayed, RevenuePaid, RewardReceived, Hidden));
  // The app resumes as soon as the ad is closed, while its node is still on the overlay.
  EXPECT_FALSE(engine->IsPaused());
  // It fades out quickly, and stays a while longer unseen, to take the taps meant for it.
  ASSERT_EQ(TheStage().Overlay().ChildCount(), 1);
  Wait(0.25);
  ASSERT_EQ(TheStage().Overlay().ChildCount(), 1);
  EXPECT_EQ(TheStage().Overlay().Child(0).Alpha(), 0);
  Wait(0.25);
  EXPECT_EQ(TheStage().Overlay().ChildCount(), 0);
}

TEST_F(SimulatedAdScreenTest, TheDebuggerClosesAndLeavesTheBanner) {
  Services().ads.mediation.ShowMediationDebugger();
  screen.ShowBanner(BannerAnchor::BottomCenter);
  // Asking twice must not stack banners: once the debugger has closed, a single child is left.
  screen.ShowBanner(BannerAnchor::BottomCenter);
  Step();
  TapClose();
  ASSERT_EQ(TheStage().Overlay().ChildCount(), 1);
  EXPECT_EQ(TheStage().Overlay().Child(0).Name(), "SimulatedBanner");
}

}  // namespace
}  // namespace sumweave
