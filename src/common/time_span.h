/*
 * Holds a duration as one integer count of ticks and converts it to and from calendar-like units.
 * Results are built through FromTicks, which clamps them, so each operation starts from operands
 * within the limit. Fractional input passes through FromUnits first, which makes it fit for
 * integer arithmetic.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>

namespace sumweave {

// A signed length of time in ticks of 100 ns. Arithmetic stops at about ±14,000 years, which is longer
// than any two dates lie apart, so nothing made from a stored number can overflow.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

  constexpr TimeSpan() = default;
  // The parts may exceed their usual range or differ in sign, as they are simply added: 0 days, 1
  // hour, -30 minutes is half an hour.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds)) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.m_Ticks = std::clamp(ticks, -kMaxTicks, kMaxTicks);
    return span;
  }
  static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
  static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, kTicksPerMillisecond); }

  constexpr std::int64_t Ticks() const { return m_Ticks; }

  // The whole parts of "days, hours:minutes:seconds", each with the span's sign.
  constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
  // Division and remainder both truncate toward zero, so -90 minutes reads as -1 hour and -30
  // minutes.
  constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return FromTicks(-m_Ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(m_Ticks + other.m_Ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(m_Ticks - other.m_Ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Two values of at most 2^62 - 1 add up to at most 2^63 - 2, so a sum or difference still fits
  // in 64 bits before FromTicks clamps it. The limit is the same on both sides, so negation stays
  // in range too.
  static constexpr std::int64_t kMaxTicks = (std::int64_t{1} << 62) - 1;

  static constexpr TimeSpan FromUnits(double count, std::int64_t unit) {
    // NaN becomes a zero span. It would pass through the clamp, and converting it to an integer is
    // undefined.
    if (count != count) return {};
    const auto limit = static_cast<double>(kMaxTicks / unit);
    count = std::clamp(count, -limit, limit);
    // Whole units are multiplied as integers, so that they stay exact however many there are.
    const auto whole = static_cast<std::int64_t>(count);
    // The cast truncates, so half a tick is added away from zero to round to the nearest. For
    // 0.00027 ms the rest is 2.7 ticks, which becomes 3.2 and then 3.
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    return FromTicks(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }
  constexpr double In(std::int64_t unit) const {
    // A double holds whole numbers exactly up to 2^53, so beyond about 28 years of ticks the
    // result may lose the last few.
    return static_cast<double>(m_Ticks) / static_cast<double>(unit);
  }

  std::int64_t m_Ticks = 0;
};

}  // namespace sumweave
