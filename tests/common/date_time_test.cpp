/*
 * Pins down the calendar arithmetic, limits and stored forms of DateTime, and the reading of HTTP
 * dates into it. Bad text must give no date, while arithmetic that leaves the range must stop at
 * its ends. The zone test moves the fake clock's offset between writing and reading a time.
 */
#include "common/date_time.h"

#include "common/http_date.h"
#include "support/engine_test.h"
#include "support/fuzzing.h"

namespace sumweave {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
  // A tick is 100 nanoseconds: 719162 days of 864000000000 ticks lie before 1970.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime(2026, 3, 10, 23, 59, 59).DayOfWeek(), 2);
}

TEST(DateTime, CalendarArithmetic) {
  // A day that the target month lacks becomes its last day: 31 January plus one month is 29
  // February in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  // Midnights are counted, not spans of 24 hours, so two minutes across midnight make a day.
  EXPECT_EQ(DaysBetween({2026, 3, 10, 23, 59}, {2026, 3, 11, 0, 1}), 1);
  EXPECT_EQ(DaysBetween({2026, 3, 11, 0, 1}, {2026, 3, 10, 23, 59}), -1);
  EXPECT_EQ(DateTime::FromDate(2026, 2, 29), std::nullopt);
}

TEST(DateTime, HostileNumbersNeverOverflow) {
  EXPECT_EQ(DateTime::ParseTicks("-1"), std::nullopt);
  // This is the first tick of the year 10000, one past the last valid one.
  EXPECT_EQ(DateTime::ParseTicks("3155378976000000000"), std::nullopt);
  EXPECT_EQ(DateTime::FromBinary(-1), std::nullopt);
  EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan(INT32_MIN, INT32_MIN, 0, 0), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 1, 1).AddMonths(INT32_MAX).Year(), 9999);
}

TEST(HttpDate, ReadsTheThreeFormsAndNothingElse) {
  for (const char* text :
       {"Fri, 06 Nov 2026 08:49:37 GMT", "Friday, 06-Nov-26 08:49:37 GMT", "Fri Nov  6 08:49:37 2026"}) {
    EXPECT_EQ(ParseHttpDate(text), DateTime(2026, 11, 6, 8, 49, 37)) << text;
  }
  // These fail on an empty text, a bare number, a day that November lacks, hour 24, a zone other
  // than GMT and a five-digit year.
  for (const char* text : {"", "0", "Fri, 31 Nov 2026 08:49:37 GMT", "Fri, 06 Nov 2026 24:00:00 GMT",
                           "Fri, 06 Nov 2026 08:49:37 PST", "Fri, 06 Nov 99999 08:49:37 GMT"}) {
    EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
  }
}

// The server's date and our stored times: whatever reads is a date that can be stored and read again.
TEST(HttpDate, MangledDatesReadAsRealDatesOrNotAtAll) {
  TextFuzzer fuzzer({"Fri, 06 Nov 2026 08:49:37 GMT", "Friday, 06-Nov-26 08:49:37 GMT",
                     "Fri Nov  6 08:49:37 2026", "639086976000000000"});
  const TextFuzzer::Tally tally = fuzzer.Run([](const std::string& text) {
    const std::optional<DateTime> date = ParseHttpDate(text);
    const std::optional<DateTime> ticks = DateTime::ParseTicks(text);
    for (const std::optional<DateTime>& read : {date, ticks}) {
      EXPECT_TRUE(!read || DateTime::ParseTicks(std::to_string(read->Ticks())) == read) << text;
    }
    return date || ticks;
  });
  // Without one accepted text, the round trip above would have checked nothing.
  EXPECT_GT(tally.taken, 0);
}

using DateTimeZoneTest = EngineTest;

TEST_F(DateTimeZoneTest, TheBinaryFormKeepsALocalTimesInstantAndAnyOthersTicks) {
  clock.SetUtcOffset(std::chrono::hours(9));
  const DateTime local = DateTime::Now();
  ASSERT_EQ(local, DateTime(2026, 3, 10, 21));
  const std::int64_t binary = local.ToBinary();
  // The top bit marks a local time, and the other bits hold UTC ticks: 21:00 at +9 is 12:00 UTC,
  // which reads as 7:00 at -5.
  EXPECT_EQ(binary, DateTime(2026, 3, 10, 12).Ticks() | INT64_MIN);

  clock.SetUtcOffset(std::chrono::hours(-5));
  EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2026, 3, 10, 7));
  for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
    const DateTime read = DateTime::FromBinary(local.WithKind(kind).ToBinary()).value();
    EXPECT_EQ(read, local);
    EXPECT_EQ(read.Kind(), kind);
  }
}

}  // namespace
}  // namespace sumweave
