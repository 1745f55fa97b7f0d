/*
 * Converts between calendar parts, ticks and the binary form, leaving the calendar rules to
 * std::chrono. The tick count stays between 0 and `kMaxTicks`: the public constructor and the
 * addition clamp, while the factories that return an optional reject. The current time and the
 * zone offsets come from TheClock, so their results depend on the device; the rest is plain
 * arithmetic on the value.
 */
#include "common/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "common/number_text.h"
#include "engine/core/engine.h"

namespace sumweave {
namespace {

namespace chrono = std::chrono;

constexpr int kMaxYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr int kKindShift = 62;
// `kMaxTicks` is about 3.16e18 and this is about 4.61e18, so a valid count never reaches the two
// bits of the kind.
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << kKindShift;
constexpr std::int64_t kTicksMask = kTicksCeiling - 1;

// How far the device's zone is ahead of universal time at the instant `universal`.
TimeSpan ZoneOffset(DateTime universal) {
  const auto sinceEpoch = TimeSpan::Duration((universal - DateTime::UnixEpoch()).Ticks());
  // Rounds down before 1970 as well: half a second before the epoch becomes -1 s, where a plain
  // cast would give 0.
  const chrono::sys_seconds instant(chrono::floor<chrono::seconds>(sinceEpoch));
  return TimeSpan::FromTicks(TimeSpan::Duration(TheClock().UtcOffset(instant)).count());
}

// The same for a reading of the local clock. The first guess can fall on the wrong side of a clock change.
TimeSpan ZoneOffsetOfLocal(DateTime local) { return ZoneOffset(local - ZoneOffset(local)); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_Kind(kind) {
  // Year and month are settled first, because the limit for the day depends on them: 31 February
  // 2023 becomes the 28th.
  year = std::clamp(year, 1, kMaxYear);
  month = std::clamp(month, 1, kMonthsPerYear);
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const auto days =
      static_cast<int>((chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count());
  m_Ticks =
      TimeSpan(days, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59)).Ticks();
}

DateTime DateTime::UtcNow() {
  const TimeSpan::Duration sinceEpoch = TheClock().Now().time_since_epoch();
  return UnixEpoch().WithKind(DateTimeKind::Utc) + TimeSpan::FromTicks(sinceEpoch.count());
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
  // The month needs no test of its own: DaysInMonth gives 0 for a bad one, and any day from 1 up
  // exceeds that.
  if (year < 1 || year > kMaxYear || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return DateTime(year, month, day);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  const std::int64_t ticks = binary & kTicksMask;
  // Local is 2, which sets the top bit when shifted by 62, so the number is negative.
  const bool isLocal = binary < 0;
  // Without kind bits the mask removes nothing and both numbers are equal; otherwise bit 62 is
  // set, which stands for Utc.
  if (!isLocal) return FromTicks(ticks, binary == ticks ? DateTimeKind::Unspecified : DateTimeKind::Utc);
  const auto universal = FromTicks(ticks, DateTimeKind::Utc);
  if (!universal) return std::nullopt;
  return universal->ToLocalTime();
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  const auto ticks = ParseInt64(text);
  return ticks ? FromTicks(*ticks) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text) {
  const auto binary = ParseInt64(text);
  return binary ? FromBinary(*binary) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > kMonthsPerYear) return 0;
  // The calendar resolves leap years here: February 2024 gives 29, February 2023 gives 28.
  const auto lastDay = chrono::year(std::clamp(year, 1, kMaxYear)) / month / chrono::last;
  return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

std::int64_t DateTime::ToBinary() const {
  const std::int64_t ticks = m_Kind == DateTimeKind::Local ? ToUniversalTime().m_Ticks : m_Ticks;
  // Shifted as an unsigned number, since 2 << 62 does not fit a signed one.
  return ticks | static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Kind) << kKindShift);
}

chrono::sys_days DateTime::CalendarDay() const {
  // The count is never negative, so the division simply drops the time of day.
  return kFirstDay + chrono::days(m_Ticks / TimeSpan::kTicksPerDay);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(CalendarDay()).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CalendarDay()).day()));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay()).c_encoding()); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0, in 64 bits so that a large `months` cannot overflow. 31 January
  // 2024 plus 1 gives 24289, which splits into year 2024 and month 2; the constructor then moves
  // day 31 to 29.
  const std::int64_t wanted = std::int64_t{Year()} * kMonthsPerYear + Month() - 1 + months;
  // The bounds are January of year 1 and December of 9999.
  const auto index =
      static_cast<int>(std::clamp<std::int64_t>(wanted, kMonthsPerYear, (kMaxYear + 1) * kMonthsPerYear - 1));
  // The constructor gets only the date, so the kind and the time of day are put back afterwards.
  return DateTime(index / kMonthsPerYear, index % kMonthsPerYear + 1, Day()).WithKind(m_Kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (m_Kind == DateTimeKind::Local) return *this;
  return (*this + ZoneOffset(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_Kind == DateTimeKind::Utc) return *this;
  // Say the zone goes from +1 to +2 hours at 01:00 universal. For 01:30 local the first guess is
  // +2, which leads to 23:30, where the offset is +1; the result is 00:30.
  return (*this - ZoneOffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Subtracting a span and the Add methods come through here too, so this one clamp keeps them all
  // in range.
  return DateTime(std::clamp<std::int64_t>(m_Ticks + span.Ticks(), 0, kMaxTicks), m_Kind);
}

std::ostream& operator<<(std::ostream& stream, DateTime time) { return stream << time.ToString(); }

}  // namespace sumweave
