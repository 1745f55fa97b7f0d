/*
 * Tests the order and the lifetime rules of nodes, components, routines, delayed calls and pauses.
 * Probes and callbacks append words to one shared trace while a test changes the tree or moves the
 * clock, and the trace is then compared as a whole, so a missing, extra or misplaced call shows
 * up. IdleSeconds is checked beside it, as it tells how long the engine may sleep before something
 * is due.
 */
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Notes each lifecycle call under its own name. The trace is held by reference and must outlive
// the component, which still writes to it while being destroyed.
class Probe : public Component {
 public:
  Probe(Trace& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}
  using Component::SetUpdating;

  Action onPause;

 private:
  void Note(std::string_view what) { m_Trace.push_back(fmt::format("{} {}", m_Name, what)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate(float) override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
  void OnPause(bool paused) override {
    Note(paused ? "pause" : "resume");
    // The action is spent by its first run, so a later pause of the same probe is not ended by it
    // again.
    CallOnce(onPause);
  }

  Trace& m_Trace;
  std::string m_Name;
};

// Has no end of its own: it runs until its routine is stopped from outside, for instance with its
// node.
Routine CallEvery(float seconds, Action action) {
  while (true) {
    co_await WaitForSeconds{seconds};
    action();
  }
}

class LifetimeTest : public EngineTest {
 protected:
  // Hands over the notes and leaves the trace empty, so each expectation sees just what came since
  // the last one.
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
  Node& node = TheStage().Root().AddChild("node");
};

TEST_F(LifetimeTest, CallbacksFollowTheWholeHierarchy) {
  Node& child = node.AddChild("child");
  child.Add<Probe>(trace, "a").SetUpdating(true);
  // Create and enable come within Add itself, while start waits for the next frame and comes
  // before the first update.
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a start", "a update"));

  node.SetActive(false);
  // Under an inactive parent the child's own switch changes nothing that a component can notice,
  // so one disable is the only note.
  child.SetActive(false).SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a disable"));

  // The new parent is active, which enables the probe again. It has started before, so no second
  // start follows.
  child.SetParent(TheStage().Root());
  Step();
  const Handle<Probe> probe = child.Get<Probe>();
  child.Destroy();
  // Destroying a node twice must be harmless: the trace holds a single destroy.
  child.Destroy();
  EXPECT_FALSE(probe);
  EXPECT_THAT(Take(), ElementsAre("a enable", "a update", "a disable", "a destroy"));
}

TEST_F(LifetimeTest, AnAssemblyComesToLifeWhenCompleteAndChildrenFirst) {
  node.Assemble("view", [&](Node& view) {
    view.Add<Probe>(trace, "view");
    view.Assemble("part", [&](Node& part) { part.Add<Probe>(trace, "part"); });
    view.AddChild("hidden").SetActive(false).Add<Probe>(trace, "hidden");
    trace.push_back("built");
  });
  // Nothing comes to life until the outermost builder has returned, hence "built" first. A part is
  // created before the view that holds it, and an inactive one is created but not enabled.
  EXPECT_THAT(Take(), ElementsAre("built", "part create", "part enable", "hidden create", "view create",
                                  "view enable"));
}

// Each way in has a second callback right behind the first, which must not run.
TEST_F(LifetimeTest, ANodeMayBeDestroyedInsideItsOwnCallbacks) {
  // Declared outside the loop, so the signal outlives every victim connected to it.
  Signal<> event;
  const std::map<std::string, std::function<void(Node&, Action)>> waysIn = {
      {"tween",
       [](Node& victim, Action end) {
         Sequence(victim).AppendCallback(end).Append(TweenScale(victim, 2.0f, 0.01f)).OnComplete(end);
       }},
      {"routine", [](Node& victim, Action end) { victim.Add<Component>().StartRoutine(CallEvery(0, end)); }},
      {"click",
       [](Node& victim, Action end) {
         Button& button = victim.Add<Button>();
         for (int i = 0; i < 2; ++i) button.clicked.Connect(button, end);
         Input::Get().FeedDown({});
         Input::Get().FeedUp();
       }},
      {"event",
       [&](Node& victim, Action end) {
         for (int i = 0; i < 2; ++i) event.Connect(victim, end);
         event.Emit();
       }},
      {"posted call", [&](Node& victim, Action end) {
         for (int i = 0; i < 2; ++i) engine->Post(victim, end);
       }}};

  for (const auto& [name, wayIn] : waysIn) {
    SCOPED_TRACE(name);
    Node& parent = node.AddChild("parent");
    Node& victim = parent.AddChild("a victim with a name long enough for the heap");
    const Handle<Node> handle = victim;
    int calls = 0;
    wayIn(victim, [&] {
      parent.Destroy();
      // The name is read after the destroy, so the node's memory has to last until its running
      // callback returns. A long name lives in a heap block of its own, where an early release is
      // easier to notice. The count grows by one only if the name still reads correctly.
      calls += victim.Name().starts_with("a victim");
    });
    Wait(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
  }
}

TEST_F(LifetimeTest, DeactivationEndsRoutinesButNotDelayedCalls) {
  Component& host = node.Add<Component>();
  const RoutineHandle routine = host.StartRoutine(CallEvery(0.3f, [&] { trace.push_back("routine"); }));
  CallAfter(host, 0.5f, [&] { trace.push_back("delayed"); });
  CallAfter(host, 0.5f, [&] { trace.push_back("stopped"); }).Stop();
  Wait(0.3);
  // Switching off and on again between two frames is enough to end the routine. The delayed call,
  // due at 0.5 s, survives it.
  node.SetActive(false).SetActive(true);
  Wait(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(trace, ElementsAre("routine", "delayed"));
}

// The pointers are copied into the coroutine's frame, but what they point to is not, so the trace
// and the flag must outlive the routine.
Routine Inner(Trace* trace, const bool* flag) {
  trace->push_back("inner");
  WaitUntil raised{[flag] { return *flag; }};
  co_await raised;
}

Routine Outer(Trace* trace, const bool* flag) {
  co_await Inner(trace, flag);
  trace->push_back("outer");
  co_await WaitForEndOfFrame{};
  trace->push_back("end of frame");
}

TEST_F(LifetimeTest, RoutinesRunAtOnceAndAwaitEachOther) {
  bool flag = false;
  RunRoutine(node, Outer(&trace, &flag));
  Wait(0.1);
  EXPECT_THAT(Take(), ElementsAre("inner"));
  // A wait for a condition that is still false does not keep the engine awake.
  EXPECT_GT(engine->IdleSeconds(), 1);
  flag = true;
  // The condition is looked at when the idle time is asked for, so the raised flag counts without
  // a frame in between.
  EXPECT_EQ(engine->IdleSeconds(), 0);
  Step();
  // One frame carries the whole chain: the inner routine ends, the outer goes on, and its wait for
  // the end of the frame is over within the same step.
  EXPECT_THAT(Take(), ElementsAre("outer", "end of frame"));
}

TEST_F(LifetimeTest, ALongFrameRunsPostedCallsThenTimersInTimeOrder) {
  CallAfter(node, 2, [&] { trace.push_back("late"); });
  CallAfter(node, 1, [&] {
    trace.push_back("early");
    CallAfter(node, 0.5f, [&] { trace.push_back("begun in the long frame"); });
  });
  EXPECT_DOUBLE_EQ(engine->IdleSeconds(), 1);
  engine->Post(node, [&] { trace.push_back("posted"); });
  // This one step passes both due times, 1 and 2.
  Step(5);
  EXPECT_THAT(trace, ElementsAre("posted", "early", "late"));
  // The call begun inside the long frame counts its 0.5 s from the end of that frame. Counted from
  // second 1 it would be overdue already.
  EXPECT_DOUBLE_EQ(engine->IdleSeconds(), 0.5);
}

Routine LookTwice(Trace* trace) {
  for (int look = 0; look < 2; ++look) {
    co_await WaitForSeconds{1, 0.5f};
    trace->push_back("look");
  }
}

// A wait with slack runs with the first frame that runs anyway once it is due, and wakes one of its own only
// when its slack is up.
TEST_F(LifetimeTest, AWaitWithSlackRunsWithTheNextFrameThatRunsAnyway) {
  RunRoutine(node, LookTwice(&trace));
  CallAfter(node, 1.25f, [&] { trace.push_back("timer"); });
  EXPECT_DOUBLE_EQ(engine->IdleSeconds(), 1.25);
  // The look is due at 1 s and may slip to 1.5 s, so it goes along with the timer's frame at 1.25
  // s.
  Step(1.25);
  EXPECT_THAT(Take(), ElementsAre("look", "timer"));
  // With no timer left to ride on, the second look uses up its slack: 1 + 0.5.
  EXPECT_DOUBLE_EQ(engine->IdleSeconds(), 1.5);
  Step(1.5);
  EXPECT_THAT(Take(), ElementsAre("look"));
  EXPECT_GT(engine->IdleSeconds(), 10);
}

TEST_F(LifetimeTest, UnderAnAdOnlyTheOverlayRuns) {
  CallAfter(node, 1, [&] { trace.push_back("game"); });
  CallAfter(TheStage().Overlay(), 1, [&] { trace.push_back("overlay"); });
  engine->SetPaused(PauseReason::Ad, true);
  // Reasons to pause add up. While minimised even the overlay stands still, and lifting that
  // reason leaves the ad's pause in force.
  engine->SetPaused(PauseReason::Minimised, true);
  Wait(2);
  EXPECT_THAT(Take(), ElementsAre());
  engine->SetPaused(PauseReason::Minimised, false);
  Wait(2);
  EXPECT_THAT(Take(), ElementsAre("overlay"));
  // Game time has not moved, while real time has counted both waits of 2 s.
  EXPECT_EQ(engine->Time(), 0);
  EXPECT_NEAR(engine->RealTime(), 4, 1e-6);
  engine->SetPaused(PauseReason::Ad, false);
  // The game's delayed call still needs its full second, as none of it passed during the pause.
  Wait(1);
  EXPECT_THAT(Take(), ElementsAre("game"));
}

TEST_F(LifetimeTest, PauseAndResumeComeStrictlyInTurnAndSave) {
  node.Add<Probe>(trace, "a").onPause = [&] {
    Prefs().SetInt("Paused", 1);
    // Ends the pause from inside the first pause callback. The second probe must still hear of the
    // pause before either hears of the resume.
    engine->SetPaused(PauseReason::Ad, false);
  };
  node.Add<Probe>(trace, "b");
  Take();
  engine->SetPaused(PauseReason::Ad, true);
  EXPECT_THAT(Take(), ElementsAre("a pause", "b pause", "a resume", "b resume"));
  // The value set during the pause has reached the storage without an explicit save.
  EXPECT_TRUE(storage.values.contains("Paused"));

  engine->SetPaused(PauseReason::Ad, true);
  Close();
  // Closing while paused goes straight to quit, with no resume in between.
  EXPECT_THAT(Take(), ElementsAre("a pause", "b pause", "a quit", "b quit"));
}

}  // namespace
}  // namespace sumweave
