#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "common/time_span.h"

namespace sumweave {

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time in the years 1 to 9999, counted in ticks of 100 ns since 1 January of year 1. Arithmetic
// stops at the ends of that range. The kind travels with the value and matters only to the zone
// conversions and the binary form; comparisons ignore it.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  // A part outside its range is moved to the nearest valid value; use FromDate for untrusted numbers.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }
  // 00:00 on 1 January 1970.
  static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Unspecified); }

  // The device's clock, which the player can set. The game's own date is TimeCenter's.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }

  // Each gives nothing when its input names no date.
  static std::optional<DateTime> FromDate(int year, int month, int day);
  static std::optional<DateTime> FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> FromBinary(std::int64_t binary);
  static std::optional<DateTime> ParseTicks(std::string_view text);
  static std::optional<DateTime> ParseBinary(std::string_view text);

  // 0 for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return m_Ticks; }
  constexpr DateTimeKind Kind() const { return m_Kind; }
  // The ticks in the low 62 bits and the kind in the top two. A local time is stored as the same instant in
  // universal time, and FromBinary turns it into the zone that the device has by then.
  std::int64_t ToBinary() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Sunday is 0, Saturday 6.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay); }
  // Midnight of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }
  // Midnight of the first day of the same month, of no kind.
  DateTime FirstOfMonth() const { return {Year(), Month(), 1}; }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  // Keeps the day of the month, or takes the last day of a month that is too short.
  DateTime AddMonths(int months) const;

  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }
  // Both use the device's zone, and take a value of no kind to be in the zone that they convert from.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // "2026-03-10 12:00:00"
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
  constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

 private:
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {}
  std::chrono::sys_days CalendarDay() const;

  std::int64_t m_Ticks = 0;
  DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

// The whole days from the calendar date of `from` to that of `to`; negative when `to` is earlier.
inline int DaysBetween(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace sumweave
