#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace sumweave {

struct RoutineState;

// What a routine can `co_await`, besides another routine.
struct WaitForSeconds {
  float seconds;  // of game time; even 0 waits for the next frame
  // What is neither seen nor kept on the tick it falls due, such as a look at a file for changes, may run
  // with the first frame that runs anyway after it, up to this much later, rather than wake one of its own.
  float slack = 0;
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
// Make it a named variable and await that: GCC 12 destroys a lambda written inside a co_await twice.
struct WaitUntil {
  std::function<bool()> condition;
};

// A coroutine that the engine resumes frame by frame. Write it as a member or free function that takes its
// arguments by value: a lambda's captures, like references, would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
  ~Routine() {
    if (m_Coroutine) m_Coroutine.destroy();
  }

 private:
  friend struct RoutineState;

  explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

  Coroutine m_Coroutine;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  std::suspend_always await_transform(WaitForSeconds wait);
  std::suspend_always await_transform(WaitForNextFrame) { return await_transform(WaitForSeconds{0}); }
  std::suspend_always await_transform(WaitForEndOfFrame);
  std::suspend_always await_transform(WaitUntil& wait);
  std::suspend_always await_transform(Routine&& inner);

  RoutineState* state = nullptr;
};

// Refers to a routine or a delayed call, without keeping it going. An empty one is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> m_State;
};

// Runs `routine` at once, up to its first wait. It lasts as long as `owner`, even if that is hidden; see
// Component::StartRoutine for the kind that ends on deactivation.
RoutineHandle RunRoutine(const Object& owner, Routine routine);

// Calls `action` after `seconds` of game time, in a later frame, unless `owner` is gone by then.
RoutineHandle CallAfter(const Object& owner, float seconds, Action action);

}  // namespace sumweave
