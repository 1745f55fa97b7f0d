#include "engine/platform/window/main_loop.h"

#include <malloc.h>

#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/platform/render/renderer.h"
#include "engine/platform/window/window.h"
#include "engine/platform/window/window_events.h"
#include "engine/ui/input.h"

namespace sumweave {
namespace {

// A sleep at least this long is a rest, in which the memory that frames freed may go back to the system. It
// is not given back more often than every so many seconds, since that costs a walk over the heap.
constexpr double kRestSeconds = 0.25;
constexpr double kSecondsBetweenTrims = 5;
// A looping animation rests between its cycles for less than this, and what it filtered is kept through it,
// as are the backdrops under what it moves: a hopping tip comes back to the same place after each rest.
constexpr double kLongRestSeconds = 4;

std::optional<Rect> FocusedTextField() {
  const Node* field = Input::Get().TextFocus();
  if (!field) return std::nullopt;
  return field->LocalToCanvas().Bounds(field->LocalRect());
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, Renderer& renderer)
    : m_Engine(engine),
      m_Window(window),
      m_Renderer(renderer),
      m_Events(window),
      m_Timer(engine.GetHost().clock) {}

void MainLoop::Run() {
  while (!m_Engine.IsQuitRequested()) {
    m_Engine.Step(m_Timer.BeginFrame());
    Draw();
    m_Window.SetTextField(FocusedTextField(), TheStage().CanvasSize());
    if (!m_WarmUps.empty()) {
      m_WarmUps.front()();
      m_WarmUps.pop_front();
    }
    AwaitNextFrame();
  }
  m_Engine.Quit();
}

void MainLoop::Draw() {
  // Straight into the window's pixels where it can, which spares a frame's memory and a copy.
  const std::optional<Window::Canvas> canvas = m_Window.PaintableCanvas();
  if (canvas) {
    m_Renderer.PaintInto(canvas->pixels, canvas->isNew);
  } else if (const Vec2Int size = m_Window.Viewport().Size(); size != m_Renderer.Frame().Size()) {
    m_Renderer.Resize(size);
  }
  const DrawListEdits edits = BuildDrawList(m_DrawList);
  const std::vector<PixelRect>& changed = m_Renderer.Render(m_DrawList, edits);
  if (canvas) {
    m_Window.Present(changed);
  } else {
    m_Window.Present(m_Renderer.Frame(), changed);
  }
  m_IsSettling = !changed.empty() && m_Renderer.ShowsResizing();
  m_HasDrawnSinceTrim |= !changed.empty();
}

void MainLoop::TrimMemory(double idle) {
  const double now = m_Engine.GetHost().clock.RealSeconds();
  if (idle < kRestSeconds || !m_HasDrawnSinceTrim || now - m_LastTrim < kSecondsBetweenTrims) return;
  // The heap, and the arenas of the threads that draw sprites, would otherwise keep all that the busiest
  // screen ever needed.
  m_Renderer.ForgetUnused(m_FrameAtTrim);
  m_FrameAtTrim = m_Renderer.FrameNumber();
  malloc_trim(0);
  m_HasDrawnSinceTrim = false;
  m_LastTrim = now;
}

void MainLoop::AwaitNextFrame() {
  const double shortestFrame = 1.0 / std::max(m_Engine.TargetFrameRate(), 1);
  const bool isBusy = m_IsSettling || !m_WarmUps.empty() || Input::Get().HasPendingEvents();
  const double idle = isBusy ? 0 : m_Engine.IdleSeconds();
  m_Timer.PlanSleep(std::max(idle, shortestFrame));
  if (idle >= kLongRestSeconds) {
    m_Renderer.Rest();
    m_Renderer.ForgetFiltered();
  }
  TrimMemory(idle);

  // What the last frames carried shortens the wait, so that frames come as the ticks of game time fall due.
  // A sleep of more than a frame is a single wait, which input ends: each wake-up, and each look at the
  // display's events after one, costs about as much as working out a frame at rest that paints nothing.
  const bool isLong = idle > shortestFrame;
  std::vector<Action> events = isLong ? m_Events.Wait(m_Timer.Until(idle)) : std::vector<Action>{};
  if (!isLong || !events.empty()) {
    // Input that comes sooner still waits for the shortest frame, and so does what comes meanwhile.
    std::ranges::move(m_Events.SleepThenTake(m_Timer.Until(shortestFrame)), std::back_inserter(events));
  }
  // The time slept passed before these events did: a pause, say, must not swallow it.
  if (!events.empty() && isLong) {
    if (const double slept = m_Timer.BeginFrame(); slept > 0) m_Engine.Step(slept);
  }
  for (const Action& deliver : events) deliver();
}

}  // namespace sumweave
