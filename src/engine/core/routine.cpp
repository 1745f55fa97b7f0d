/*
 * Runs coroutines as stacks of nested calls. A co_await only writes what it waits for into the
 * shared RoutineState and suspends. BeginFrame counts the time down and marks what is due, Resume
 * picks the due ones of a phase, and Run clears the old wait and goes on to the next. The runner's
 * list owns each state and drops it in the first BeginFrame after it is over, while handles refer
 * to it weakly.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"

namespace sumweave {
namespace {

// So that 18 sixtieths of a second make up 0.3f.
constexpr double kWaitTolerance = 1e-5;

Routine WaitThenCall(float seconds, Action action) {
  co_await WaitForSeconds{seconds};
  if (action) action();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
  state->secondsLeft = wait.seconds > 0 ? wait.seconds : 0;
  state->slack = wait.slack > 0 ? wait.slack : 0;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  state->phase = RoutinePhase::EndOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil& wait) {
  state->condition = wait.condition;
  return {};
}

// Only stacks the inner routine; Run sees the greater depth and starts it in the same frame.
std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  state->Push(std::move(inner));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto state = m_State.lock();
  return state && !state->IsOver();
}

// Only marks, since the routine may be the one running; its coroutines are destroyed once the
// state is dropped.
void RoutineHandle::Stop() {
  if (const auto state = m_State.lock()) state->isStopped = true;
}

RoutineHandle RunRoutine(const Object& owner, Routine routine) {
  return Engine::Get().Routines().Start(owner, nullptr, std::move(routine));
}

RoutineHandle CallAfter(const Object& owner, float seconds, Action action) {
  return RunRoutine(owner, WaitThenCall(seconds, std::move(action)));
}

bool RoutineState::IsOver() const {
  return isStopped || calls.empty() || !owner || (host && host->m_RoutineEpoch != hostEpoch);
}

// The epoch is taken for the outermost call alone, so that a nested one cannot hide a deactivation
// since the start.
void RoutineState::Push(Routine routine) {
  if (host && calls.empty()) hostEpoch = host->m_RoutineEpoch;
  routine.m_Coroutine.promise().state = this;
  calls.push_back(std::move(routine));
}

void RoutineState::Run() {
  phase = RoutinePhase::Update;
  secondsLeft = 0;
  slack = 0;
  condition = nullptr;
  isDue = false;
  while (!IsOver()) {
    const std::size_t depth = calls.size();
    // A copy, because a nested co_await grows `calls` during the resume and may move its elements.
    const Routine::Coroutine innermost = calls.back().m_Coroutine;
    innermost.resume();
    if (innermost.done()) {
      // The caller below resumes at once, without waiting for another frame.
      calls.pop_back();
    } else if (calls.size() == depth) {
      return;
    }
  }
}

RoutineHandle RoutineRunner::Start(const Object& owner, const Component* host, Routine routine) {
  const auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->host = host;
  state->Push(std::move(routine));
  m_Routines.push_back(state);
  state->Run();
  return RoutineHandle(state);
}

void RoutineRunner::BeginFrame(double seconds) {
  std::erase_if(m_Routines, [](const auto& routine) { return routine->IsOver(); });
  for (const auto& routine : m_Routines) {
    if (!Engine::Get().IsRunning(*routine->owner)) continue;
    routine->secondsLeft -= seconds;
    // After 18 frames of 1/60, 0.3f has about 1.2e-8 left and counts as due. A WaitUntil still
    // unmet sinks below zero and so stays due.
    routine->isDue = routine->secondsLeft <= kWaitTolerance;
  }
}

// Collects first, since running a routine may start others and grow m_Routines. The raw pointers
// hold because only BeginFrame erases.
void RoutineRunner::Resume(RoutinePhase phase) {
  std::vector<RoutineState*> due;
  for (const auto& routine : m_Routines) {
    if (routine->phase == phase && (routine->isDue || phase == RoutinePhase::EndOfFrame)) {
      due.push_back(routine.get());
    }
  }
  std::ranges::stable_sort(due, {}, &RoutineState::secondsLeft);
  for (RoutineState* routine : due) {
    // One resumed earlier in this pass may have stopped this one or destroyed its owner.
    if (routine->IsOver() || !Engine::Get().IsRunning(*routine->owner)) continue;
    if (!routine->condition || routine->condition()) routine->Run();
  }
}

// Infinity when nothing waits on time. A second left with a slack of 0.5 gives 1.5; an unmet
// condition does not count.
double RoutineRunner::IdleSeconds() const {
  double idle = std::numeric_limits<double>::infinity();
  for (const auto& routine : m_Routines) {
    if (routine->IsOver() || !Engine::Get().IsRunning(*routine->owner)) continue;
    if (!routine->condition || routine->condition())
      idle = std::min(idle, routine->secondsLeft + routine->slack);
  }
  return idle;
}

}  // namespace sumweave
