#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"

namespace sumweave {

// Measures how much game time a frame is worth: all that was slept on purpose, but only so much of a stall.
//
// Game time goes in whole ticks, and what is left of the real time is carried to the next frame. So the game
// keeps to the real time within a tick, and frames at the game's rate are all exactly one tick long: each
// cycle of a looping animation then sees the same times, and shows the same pictures, as the one before.
class FrameTimer {
 public:
  static constexpr double kLongestStall = 0.1;
  static constexpr double kTick = 1.0 / 120;

  explicit FrameTimer(const Clock& clock) : m_Clock(clock), m_FrameStart(clock.RealSeconds()) {}

  double SinceFrameStart() const { return m_Clock.RealSeconds() - m_FrameStart; }
  // How long from now until a frame would be worth `seconds` of game time, with what is carried.
  double Until(double seconds) const { return seconds - m_Carried - SinceFrameStart(); }
  // Declares that the next frame need not begin until this long after the last one did.
  void PlanSleep(double seconds) { m_PlannedSeconds = seconds; }

  // Returns the game time since the last frame began, in whole ticks; it may be none.
  double BeginFrame() {
    // Real time read from a clock may fall a hair short of a whole tick that has passed.
    constexpr double kHair = 1e-9;
    const double previousStart = std::exchange(m_FrameStart, m_Clock.RealSeconds());
    m_Carried += std::min(m_FrameStart - previousStart, std::exchange(m_PlannedSeconds, 0) + kLongestStall);
    const double ticks = std::floor((m_Carried + kHair) / kTick);
    m_Carried = std::max(m_Carried - ticks * kTick, 0.0);
    return ticks * kTick;
  }

 private:
  const Clock& m_Clock;
  double m_FrameStart;
  double m_PlannedSeconds = 0;
  double m_Carried = 0;
};

}  // namespace sumweave
