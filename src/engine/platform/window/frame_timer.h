#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace sumweave {

// Measures how much game time a frame is worth: all that was slept on purpose, but only so much of a stall.
class FrameTimer {
 public:
  static constexpr double kLongestStall = 0.1;

  explicit FrameTimer(const Clock& clock) : m_Clock(clock), m_FrameStart(clock.RealSeconds()) {}

  double SinceFrameStart() const { return m_Clock.RealSeconds() - m_FrameStart; }
  // Declares that the next frame need not begin until this long after the last one did.
  void PlanSleep(double seconds) { m_PlannedSeconds = seconds; }

  // Returns the game time since the last frame began.
  double BeginFrame() {
    const double previousStart = std::exchange(m_FrameStart, m_Clock.RealSeconds());
    return std::min(m_FrameStart - previousStart, std::exchange(m_PlannedSeconds, 0) + kLongestStall);
  }

 private:
  const Clock& m_Clock;
  double m_FrameStart;
  double m_PlannedSeconds = 0;
};

}  // namespace sumweave
