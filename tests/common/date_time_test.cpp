#include "common/date_time.h"

#include <gmock/gmock.h>

namespace sumweave {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime(2026, 3, 10, 23, 59, 59).DayOfWeek(), 2);
}

TEST(DateTime, CalendarArithmetic) {
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  EXPECT_EQ(DaysBetween({2026, 3, 10, 23, 59}, {2026, 3, 11, 0, 1}), 1);
  EXPECT_EQ(DaysBetween({2026, 3, 11, 0, 1}, {2026, 3, 10, 23, 59}), -1);
  EXPECT_EQ(DateTime::FromDate(2026, 2, 29), std::nullopt);
}

TEST(DateTime, HostileNumbersNeverOverflow) {
  EXPECT_EQ(DateTime::ParseTicks("-1"), std::nullopt);
  EXPECT_EQ(DateTime::ParseTicks("3155378976000000000"), std::nullopt);
  EXPECT_EQ(DateTime::FromBinary(-1), std::nullopt);
  EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan(INT32_MIN, INT32_MIN, 0, 0), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 1, 1).AddMonths(INT32_MAX).Year(), 9999);
}

}  // namespace
}  // namespace sumweave
