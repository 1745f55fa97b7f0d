#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace sumweave {

class Component;

enum class RoutinePhase { Update, EndOfFrame };

struct RoutineState {
  bool IsOver() const;
  void Push(Routine routine);
  // Runs to the next wait, or to the end.
  void Run();

  Handle<const Object> owner;
  const Component* host = nullptr;  // the owner again, if the routine ends with its deactivation
  int hostEpoch = 0;
  std::vector<Routine> calls;  // each awaits the next
  bool isStopped = false;

  RoutinePhase phase = RoutinePhase::Update;
  double secondsLeft = 0;
  double slack = 0;  // how much later it may run, with a frame that runs anyway
  std::function<bool()> condition;
  bool isDue = false;
};

// The engine's list of waiting routines.
class RoutineRunner {
 public:
  RoutineHandle Start(const Object& owner, const Component* host, Routine routine);
  void BeginFrame(double seconds);
  // Resumes those that are due, the longest overdue first.
  void Resume(RoutinePhase phase);
  double IdleSeconds() const;
  size_t Count() const { return m_Routines.size(); }

 private:
  std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

}  // namespace sumweave
