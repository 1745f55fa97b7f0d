#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace sumweave {

class DisplayWatch;
class Window;

// What happens in the window that the app must hear of, each as a call that hands it to the engine. A touch
// counts as the mouse.
//
// SDL reads the display's socket several times whenever it looks for events. On X, the socket is watched
// instead, and SDL is asked only when the display has sent something, SDL holds something, or a while has
// passed, since SDL turns SIGINT and SIGTERM into a request to quit only as it looks.
class WindowEvents {
 public:
  explicit WindowEvents(Window& window);
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;
  ~WindowEvents();

  // Sleeps until something happens that the app must hear of, or `seconds` have passed.
  std::vector<Action> Wait(double seconds);
  // Sleeps for `seconds`, whatever comes meanwhile, then gives what came.
  std::vector<Action> SleepThenTake(double seconds);

 private:
  using Clock = std::chrono::steady_clock;

  bool IsWatched() const;
  // Whether Xlib or SDL holds events that the app has not heard of.
  bool IsHeld() const;
  // Whether the display or SDL holds something, or SDL is due to be asked anyway.
  bool MustAsk(Clock::time_point now) const;
  // Has SDL take in what the display sent, and gives what it holds.
  std::vector<Action> Take();

  Window& m_Window;
  std::unique_ptr<DisplayWatch> m_Watch;
  Clock::time_point m_LastAsked = Clock::now();
};

}  // namespace sumweave
