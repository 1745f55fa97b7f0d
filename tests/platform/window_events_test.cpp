#include "engine/platform/window/window_events.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/window/display_watch.h"
#include "engine/platform/window/window.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// An X server of its own for each test, and the window on it, which the tests touch as a player would,
// through the server's test extension. The engine places what is touched on its stage.
class WindowEventsTest : public EngineTest {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
      GTEST_SKIP() << "needs Xvfb and xdotool";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Only what is safe between a fork and an exec: the engine's threads may hold the heap's lock.
    const std::string fd = std::to_string(ready[1]);
    m_Server = fork();
    if (m_Server == 0) {
      close(ready[0]);
      // It ends with the test, even one that crashes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // It says which displays it found taken on its way to a free one, and would keep the test's output
      // open.
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // The whole line: a server whose reader has gone before its newline fails.
    std::string number;
    for (char letter; read(ready[0], &letter, 1) == 1 && letter != '\n';) number += letter;
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    m_Display = ":" + number;
    setenv("DISPLAY", m_Display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Opened<Window> opened = Window::Open("events", Vec2Int{200, 300});
    ASSERT_TRUE(opened.value) << opened.error;
    window = std::move(opened.value);
    events.emplace(*window);
    // What the window's opening brings, such as its first exposure.
    events->SleepThenTake(0.2);
  }

  void TearDown() override {
    if (m_Clicker.joinable()) m_Clicker.join();
    events.reset();
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    if (m_Server > 0) {
      kill(m_Server, SIGTERM);
      waitpid(m_Server, nullptr, 0);
    }
  }

  // Presses and lets go of the left button inside the window, from another client, after `delay`.
  void ClickAfter(std::chrono::milliseconds delay) {
    m_Clicker =
        std::thread([command = fmt::format("sleep {}; {}", std::chrono::duration<double>(delay).count(),
                                           ClickCommand())] { std::system(command.c_str()); });
  }
  void Click() { ASSERT_EQ(std::system(ClickCommand().c_str()), 0); }

  std::string ClickCommand() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->Handle(), &x, &y);
    return fmt::format("DISPLAY={} xdotool mousemove {} {} click 1", m_Display, x + 20, y + 20);
  }

  static double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  std::unique_ptr<Window> window;
  std::optional<WindowEvents> events;

 private:
  pid_t m_Server = -1;
  std::thread m_Clicker;
  std::string m_Display;
};

TEST_F(WindowEventsTest, TheDisplayIsWatchedOnlyOnX) {
  EXPECT_TRUE(DisplayWatch::Of(window->Handle()));
  events.reset();
  window.reset();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Opened<Window> dummy = Window::Open("events", Vec2Int{200, 300});
  ASSERT_TRUE(dummy.value) << dummy.error;
  EXPECT_FALSE(DisplayWatch::Of(dummy.value->Handle()));
}

TEST_F(WindowEventsTest, AWaitWithNothingToHearOfLastsItsTime) {
  for (const double seconds : {0.3, 1.4}) {
    const Clock::time_point start = Clock::now();
    EXPECT_THAT(events->Wait(seconds), testing::IsEmpty()) << seconds;
    EXPECT_GE(SecondsSince(start), seconds);
    EXPECT_LT(SecondsSince(start), seconds + 0.2);
  }
}

TEST_F(WindowEventsTest, AClickEndsAWaitAtOnce) {
  ClickAfter(300ms);
  const Clock::time_point start = Clock::now();
  EXPECT_THAT(events->Wait(10), testing::SizeIs(testing::Ge(1)));
  EXPECT_LT(SecondsSince(start), 3);
}

TEST_F(WindowEventsTest, AClickDuringASleepWaitsForItsEnd) {
  Click();
  const Clock::time_point start = Clock::now();
  EXPECT_THAT(events->SleepThenTake(0.5), testing::SizeIs(2));
  EXPECT_GE(SecondsSince(start), 0.5);
}

// Showing a frame waits for the display to answer, and Xlib keeps what the display sent before the answer:
// the socket then has nothing more to tell. This comes soon after the last look, before another is due
// anyway.
TEST_F(WindowEventsTest, WhatShowingAFrameReadAheadIsNotMissed) {
  Click();
  std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(window->PaintableCanvas());
  window->Present(std::vector{PixelRect::At({}, {10, 10})});
  EXPECT_THAT(events->SleepThenTake(0.01), testing::SizeIs(2));
}

TEST_F(WindowEventsTest, WhatSdlHoldsIsTaken) {
  SDL_Event quit{.type = SDL_QUIT};
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  const Clock::time_point start = Clock::now();
  EXPECT_THAT(events->Wait(5), testing::SizeIs(1));
  EXPECT_LT(SecondsSince(start), 0.1);
  // A short sleep just after that look ends long before another is due anyway.
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_THAT(events->SleepThenTake(0.01), testing::SizeIs(1));
}

// SDL turns the signal into a request to quit only when it is asked for events.
TEST_F(WindowEventsTest, ASignalEndsAWait) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const Clock::time_point start = Clock::now();
    std::thread sender([waiter = pthread_self(), signal] {
      std::this_thread::sleep_for(300ms);
      pthread_kill(waiter, signal);
    });
    const std::vector<Action> actions = events->Wait(10);
    sender.join();
    EXPECT_THAT(actions, testing::SizeIs(1)) << signal;
    EXPECT_LT(SecondsSince(start), 0.8) << signal;
  }
}

// A signal can come while nothing waits, as while a frame is worked out.
TEST_F(WindowEventsTest, ASignalBetweenWaitsIsHeardSoon) {
  for (double slept = 0; slept < 0.5; slept += 1.0 / 60) events->SleepThenTake(1.0 / 60);
  raise(SIGTERM);
  const Clock::time_point start = Clock::now();
  std::vector<Action> actions;
  while (actions.empty() && SecondsSince(start) < 3) actions = events->SleepThenTake(1.0 / 60);
  EXPECT_THAT(actions, testing::SizeIs(1));
  EXPECT_LT(SecondsSince(start), 1);
}

}  // namespace
}  // namespace sumweave
