#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/http_client.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/signal.h"

namespace sumweave {

class Fonts;
class Node;
class RoutineRunner;
class Stage;
class TweenRunner;

// Everything that comes from outside the program. It must outlive the engine.
struct Host {
  Clock& clock;
  Device& device;
  PreferenceStorage& storage;
  HttpClient& http;
  AudioOutput& audio;
  Fonts& fonts;
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;
  LogSink log;
};

enum class PauseReason { Minimised = 1, Ad = 2 };

// One launch of the app: its nodes, its time and its registry. At most one exists at a time.
// Destroying it frees everything without calling back into the game, as the end of a process would.
class Engine {
 public:
  explicit Engine(Host host);
  ~Engine();

  static Engine& Get();
  static bool Exists();

  const Host& GetHost() const { return m_Host; }
  Registry& GetRegistry() { return m_Registry; }
  Stage& GetStage() { return *m_Stage; }
  RoutineRunner& Routines() { return *m_Routines; }
  TweenRunner& Tweens() { return *m_Tweens; }
  Preferences& Prefs() { return m_Prefs; }
  Random& Rng() { return m_Random; }
  Random& DecorRng() { return m_DecorRandom; }

  // Runs a frame: posted calls, input, updates, routines, tweens, layout; then frees what was destroyed and
  // commits the preferences. Under an ad, time passes only for the overlay; while minimised, for nothing.
  // What begins during a frame is charged none of `seconds`, so a frame may be as long as IdleSeconds().
  void Step(double seconds);
  // How long nothing will happen unless input arrives; 0 when the next frame is wanted at once.
  double IdleSeconds() const;

  // Game time: the sum of the frames' lengths, standing still while the app is paused.
  double Time() const { return m_Time; }
  float DeltaTime() const { return m_DeltaTime; }
  // Seconds since the launch, pauses included.
  double RealTime() const { return m_Host.clock.RealSeconds() - m_LaunchRealSeconds; }
  std::uint64_t FrameCount() const { return m_FrameCount; }
  // Grows whenever a node's size, anchors, pivot, children, components or activity change, so that while it
  // stays the same, so do all that a layout reads.
  std::uint64_t TreeChanges() const { return m_TreeChanges; }
  void NoteTreeChange() { ++m_TreeChanges; }
  // Grows with every change that a node notes (Node::NoteChange): to anything that places or shows it.
  std::uint64_t StageChanges() const { return m_StageChanges; }
  void NoteStageChange() { ++m_StageChanges; }
  // For a receiver of the layout that is passed over while the tree stands (Stage::layoutDue): notes a change
  // of its own, besides the tree's, that the next layout must see.
  void NoteLayoutChange() { ++m_LayoutChanges; }

  // Queues a call for the start of the next frame, paused or not. Calls run in the order posted.
  void Post(const Object& owner, Action action);

  // The app is paused while any reason holds; it hears only of the changes, strictly in turn.
  void SetPaused(PauseReason reason, bool paused);
  bool IsPaused() const { return m_PauseReasons != 0; }
  // Whether time is passing for the things that `owner` owns.
  bool IsRunning(const Object& owner) const;
  void SetFocused(bool focused);

  // Asks the main loop to call Quit after this frame.
  void RequestQuit() { m_IsQuitRequested = true; }
  bool IsQuitRequested() const { return m_IsQuitRequested; }
  // Pauses the app, tells it that it is ending, and saves; Prefs().LeftUnsaved() says what it couldn't.
  void Quit();

  int TargetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

  // For listeners that are not components; those have callbacks of their own, which run first.
  Signal<bool> pauseChanged;
  Signal<bool> focusChanged;
  Signal<> quitting;

 private:
  void RunPostedCalls();
  void AnnouncePause();
  void LayOut();

  Host m_Host;
  Preferences m_Prefs;
  Random m_Random;
  Random m_DecorRandom{1};
  Registry m_Registry;
  std::unique_ptr<RoutineRunner> m_Routines;
  std::unique_ptr<TweenRunner> m_Tweens;
  std::unique_ptr<Stage> m_Stage;
  std::vector<Action> m_Posted;

  double m_LaunchRealSeconds;
  double m_Time = 0;
  float m_DeltaTime = 0;
  std::uint64_t m_FrameCount = 0;
  std::uint64_t m_TreeChanges = 0;
  std::uint64_t m_StageChanges = 0;
  std::uint64_t m_LayoutChanges = 0;
  // The stage's changes when the layout last began; it is due again once they have grown since.
  std::optional<std::uint64_t> m_LaidOutAt;
  // The tree's changes and the layout's own through the last layout, when neither grew while it ran.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> m_SettledAt;
  int m_TargetFrameRate = 60;
  int m_PauseReasons = 0;
  bool m_AnnouncedPaused = false;
  bool m_IsAnnouncingPause = false;
  bool m_IsFocused = true;
  bool m_IsStepping = false;
  bool m_IsQuitRequested = false;
};

inline Preferences& Prefs() { return Engine::Get().Prefs(); }
// The generator for the rules. Mere decoration draws from one of its own, so that looks never change a game.
inline Random& Rng() { return Engine::Get().Rng(); }
inline Random& DecorRng() { return Engine::Get().DecorRng(); }
inline Clock& TheClock() { return Engine::Get().GetHost().clock; }
inline Device& TheDevice() { return Engine::Get().GetHost().device; }

}  // namespace sumweave
