#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/routine_runner.h"
#include "engine/core/stage.h"
#include "engine/core/tween_runner.h"

namespace sumweave {
namespace {

// The program's one mutable static: everything else that lasts a launch hangs from it.
Engine* runningEngine = nullptr;

constexpr double kLongestSleep = 60;
constexpr double kHttpPollSeconds = 0.02;
constexpr double kCommitRetrySeconds = 1;

}  // namespace

Registry& TheRegistry() { return Engine::Get().GetRegistry(); }

Engine& Engine::Get() {
  assert(runningEngine);
  return *runningEngine;
}

bool Engine::Exists() { return runningEngine != nullptr; }

Engine::Engine(Host host)
    : m_Host(std::move(host)),
      m_Prefs(m_Host.storage),
      m_Random(m_Host.seed),
      m_Routines(std::make_unique<RoutineRunner>()),
      m_Tweens(std::make_unique<TweenRunner>()),
      m_LaunchRealSeconds(m_Host.clock.RealSeconds()) {
  assert(!runningEngine);
  runningEngine = this;
  m_Stage = std::make_unique<Stage>(m_Host.device.Facts().screenSize);
}

Engine::~Engine() {
  m_Posted.clear();
  m_Routines.reset();
  m_Tweens.reset();
  m_Stage.reset();
  m_Registry.Clear();
  runningEngine = nullptr;
}

void Engine::Step(double seconds) {
  m_IsStepping = true;
  ++m_FrameCount;
  m_DeltaTime = static_cast<float>(seconds);
  if (!IsPaused()) m_Time += seconds;
  m_Routines->BeginFrame(seconds);
  m_Tweens->BeginFrame(seconds);
  m_Stage->BeginFrame();

  RunPostedCalls();
  if (!IsPaused()) m_Host.http.Poll();
  m_Stage->StartComponents();
  m_Stage->inputDue.Emit();
  m_Stage->UpdateComponents();
  m_Routines->Resume(RoutinePhase::Update);
  m_Tweens->Update();
  m_Routines->Resume(RoutinePhase::EndOfFrame);

  // What this frame created takes its opening pose before it is first drawn.
  m_Stage->StartComponents();
  m_Tweens->Update();
  LayOut();

  m_Stage->FreeDestroyed();
  m_Prefs.Commit();
  m_IsStepping = false;
}

double Engine::IdleSeconds() const {
  if (!m_Posted.empty() || m_IsQuitRequested) return 0;
  // While anything moves, frames come at the target rate, and a tween may know that it shows no change in
  // some.
  const double frame = 1.0 / std::max(m_TargetFrameRate, 1);
  double idle = std::min(
      {kLongestSleep, m_Stage->IdleSeconds(), m_Routines->IdleSeconds(), m_Tweens->IdleSeconds(frame)});
  if (!IsPaused() && m_Host.http.IsBusy()) idle = std::min(idle, kHttpPollSeconds);
  if (m_Prefs.HasUncommittedChanges()) idle = std::min(idle, kCommitRetrySeconds);
  return std::max(idle, 0.0);
}

// What is laid out follows what it finds on the stage. So once a layout has changed nothing, and nothing has
// changed since it began, the next would find all as it left it, and is not run. Likewise the receivers that
// follow the tree alone, as layout groups do, found all as they left it in a layout through which neither the
// tree nor anything they noted changed, and are passed over until either does: on a screen where a button
// pulses, most of them. A receiver that changes either on the way has those after it run, as in any layout.
void Engine::LayOut() {
  if (m_LaidOutAt == m_StageChanges) return;
  m_LaidOutAt = m_StageChanges;
  const std::pair begun{m_TreeChanges, m_LayoutChanges};
  if (m_SettledAt == begun) {
    m_Stage->layoutDue.EmitPassingOver([&] { return std::pair{m_TreeChanges, m_LayoutChanges} == begun; });
  } else {
    m_Stage->layoutDue.Emit();
  }
  m_SettledAt.reset();
  if (std::pair{m_TreeChanges, m_LayoutChanges} == begun) m_SettledAt = begun;
}

void Engine::Post(const Object& owner, Action action) {
  if (action) m_Posted.emplace_back(owner.Guard(std::move(action)));
}

void Engine::RunPostedCalls() {
  for (const Action& action : std::exchange(m_Posted, {})) action();
}

bool Engine::IsRunning(const Object& owner) const {
  return !IsPaused() || (m_PauseReasons == static_cast<int>(PauseReason::Ad) && owner.RunsWhilePaused());
}

void Engine::SetPaused(PauseReason reason, bool paused) {
  const int bit = static_cast<int>(reason);
  m_PauseReasons = paused ? m_PauseReasons | bit : m_PauseReasons & ~bit;
  AnnouncePause();
}

void Engine::AnnouncePause() {
  // A listener may pause or resume in its turn; the others must hear the first change before the second.
  if (std::exchange(m_IsAnnouncingPause, true)) return;
  while (m_AnnouncedPaused != IsPaused()) {
    const bool paused = m_AnnouncedPaused = IsPaused();
    m_Stage->ForEachActiveComponent([paused](Component& component) { component.OnPause(paused); });
    pauseChanged.Emit(paused);
  }
  m_IsAnnouncingPause = false;
  if (!m_IsStepping) m_Prefs.Commit();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(m_IsFocused, focused) == focused) return;
  m_Stage->ForEachActiveComponent([focused](Component& component) { component.OnFocus(focused); });
  focusChanged.Emit(focused);
  m_Prefs.Commit();
}

void Engine::Quit() {
  SetPaused(PauseReason::Minimised, true);
  m_Stage->ForEachActiveComponent([](Component& component) { component.OnQuit(); });
  quitting.Emit();
  m_Prefs.Commit();
  m_Prefs.SaveAtQuit();
}

}  // namespace sumweave
