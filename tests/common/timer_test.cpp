/*
 * Runs a count-up timer and a countdown on one node by moving the test clock, and checks what
 * their callbacks report and when. The fixture connects the count-up callback to a list of
 * seconds, while each countdown test sets its own callback before it plays.
 */
#include "common/timer.h"

#include "common/forward_timer.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

class TimerTest : public EngineTest {
 protected:
  // The members below are initialised before this body runs, so forward exists by now.
  TimerTest() {
    forward.SetTimer(nullptr, [this](int second) { seconds.push_back(second); });
  }

  Node& node = TheStage().Root().AddChild("timers");
  ForwardTimer& forward = node.Add<ForwardTimer>();
  Timer& timer = node.Add<Timer>();
  std::vector<int> seconds;
  int runs = 0;
};

TEST_F(TimerTest, CountingUpReportsTheLatestSecondAndSleepsUntilTheNext) {
  forward.Play(0.9f);
  Step(2.4);
  // 0.9 plus 2.4 is 3.3, so second 4 is 0.7 away. Seconds 1 and 2 were jumped over and go
  // unreported.
  EXPECT_NEAR(engine->IdleSeconds(), 0.7, 0.001);
  forward.Pause();
  Wait(5);
  forward.Resume();
  Wait(0.8);
  EXPECT_THAT(seconds, testing::ElementsAre(0, 3, 4));
}

TEST_F(TimerTest, CountingUpStillMovesAfterWeeks) {
  forward.Play(2'000'000);
  Wait(1.1);
  // A float near two million moves in steps of 0.125, so adding a short frame to it would change
  // nothing.
  EXPECT_EQ(forward.ShowTime(), 2'000'001);
}

TEST_F(TimerTest, CountingDownRunsAsOftenAsAsked) {
  for (const auto& [loop, expected] : {std::pair{0, 1}, {1, 1}, {3, 3}, {Timer::kForever, 5}}) {
    runs = 0;
    timer.SetTimer(
        2, [&] { ++runs; }, loop);
    timer.Play();
    // Eleven seconds hold five full runs of 2 s.
    Wait(11, 0.5);
    EXPECT_EQ(runs, expected) << loop;
    EXPECT_EQ(timer.IsPlay(), loop == Timer::kForever);
  }
}

TEST_F(TimerTest, ARunWithNoTimeLeftCompletesAtOnceButNeverHangs) {
  timer.SetTimer(3, [&] { ++runs; });
  timer.Play(5);
  EXPECT_EQ(runs, 1);
  timer.SetTimer(
      0, [&] { ++runs; }, Timer::kForever);
  timer.Play();
  EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, ACallbackMayRestartItsTimer) {
  timer.SetTimer(
      1, [&] { ++runs == 1 ? timer.Play() : void(); }, 1, true);
  const Handle<Timer> handle = timer;
  timer.Play();
  Wait(1.5);
  // The first run, at 1 s, restarted the timer. The second, at 2 s, does not, and the timer is
  // then gone.
  EXPECT_TRUE(timer.IsPlay());
  Wait(1);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sumweave
