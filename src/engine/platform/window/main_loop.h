#pragma once

#include <cstdint>
#include <deque>
#include <limits>

#include "engine/core/object.h"
#include "engine/platform/window/frame_timer.h"
#include "engine/platform/window/window_events.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

class Engine;
class Renderer;
class Window;

// Runs the engine in a window: a frame, then a sleep until input comes or something is due.
class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, Renderer& renderer);

  // Queues slow work that the first frame should not wait for. One job follows each frame.
  void AddWarmUp(Action job) { m_WarmUps.push_back(std::move(job)); }
  // Returns when the app has quit.
  void Run();

 private:
  void Draw();
  void AwaitNextFrame();
  // Gives back to the system what the frames freed, when the game is about to rest for `idle` seconds.
  void TrimMemory(double idle);

  Engine& m_Engine;
  Window& m_Window;
  Renderer& m_Renderer;
  WindowEvents m_Events;
  FrameTimer m_Timer;
  DrawList m_DrawList;
  std::deque<Action> m_WarmUps;
  // Something was drawn from a makeshift raster, which the next frame replaces if it has come to rest.
  bool m_IsSettling = false;
  bool m_HasDrawnSinceTrim = false;
  std::uint64_t m_FrameAtTrim = 0;
  double m_LastTrim = -std::numeric_limits<double>::infinity();
};

}  // namespace sumweave
