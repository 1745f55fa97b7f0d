#include "engine/platform/window/main_loop.h"

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/platform/render/renderer.h"
#include "engine/platform/window/window.h"
#include "engine/platform/window/window_events.h"
#include "engine/ui/input.h"

namespace sumweave {
namespace {

std::optional<Rect> FocusedTextField() {
  const Node* field = Input::Get().TextFocus();
  if (!field) return std::nullopt;
  return field->LocalToCanvas().Bounds(field->LocalRect());
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, Renderer& renderer)
    : m_Engine(engine), m_Window(window), m_Renderer(renderer), m_Timer(engine.GetHost().clock) {}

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
  const Vec2Int size = m_Window.Viewport().Size();
  if (size != m_Renderer.Frame().Size()) m_Renderer.Resize(size);
  BuildDrawList(m_DrawList);
  const std::vector<PixelRect> changed = m_Renderer.Render(m_DrawList);
  m_Window.Present(m_Renderer.Frame(), changed);
  m_IsSettling = !changed.empty() && std::ranges::any_of(m_DrawList, &DrawCommand::isResizing);
}

void MainLoop::AwaitNextFrame() {
  const double shortestFrame = 1.0 / std::max(m_Engine.TargetFrameRate(), 1);
  const bool isBusy = m_IsSettling || !m_WarmUps.empty() || Input::Get().HasPendingEvents();
  const double idle = isBusy ? 0 : m_Engine.IdleSeconds();
  m_Timer.PlanSleep(std::max(idle, shortestFrame));

  std::this_thread::sleep_for(std::chrono::duration<double>(shortestFrame - m_Timer.SinceFrameStart()));
  const std::vector<Action> events = WaitForEvents(m_Window, idle - m_Timer.SinceFrameStart());
  // The time slept passed before these events did: a pause, say, must not swallow it.
  if (!events.empty() && idle > shortestFrame) m_Engine.Step(m_Timer.BeginFrame());
  for (const Action& deliver : events) deliver();
}

}  // namespace sumweave
