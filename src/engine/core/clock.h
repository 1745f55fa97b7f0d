#pragma once

#include <chrono>

namespace sumweave {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

// The device's two clocks and its time zone.
class Clock {
 public:
  virtual ~Clock() = default;

  // The calendar clock, which the player can set either way.
  virtual UtcTime Now() const = 0;
  // Seconds from some fixed moment. Never runs backwards, and goes on while the app is paused.
  virtual double RealSeconds() const = 0;
  // Local time minus universal time at `instant`.
  virtual std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(UtcTime now) : m_Start(now) {}

  UtcTime Now() const override { return m_Start + Microseconds(m_RealSeconds); }
  double RealSeconds() const override { return m_RealSeconds; }
  std::chrono::seconds UtcOffset(std::chrono::sys_seconds) const override { return m_UtcOffset; }

  void Advance(double seconds) { m_RealSeconds += seconds; }
  // Sets the calendar clock, as a player would; real time is unaffected.
  void SetNow(UtcTime now) { m_Start = now - Microseconds(m_RealSeconds); }
  void SetUtcOffset(std::chrono::seconds offset) { m_UtcOffset = offset; }

 private:
  static std::chrono::microseconds Microseconds(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  }

  UtcTime m_Start;
  double m_RealSeconds = 0;
  std::chrono::seconds m_UtcOffset{0};
};

}  // namespace sumweave
