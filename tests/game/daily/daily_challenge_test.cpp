/*
 * Checks the calendar of daily levels: which months it offers, which days are open or solved, and
 * what a full month earns. Days are solved through the manager, and the tests then read the months
 * it hands out or the texts it stored. StartWith with another date moves the clock forwards or
 * back over the same save, which shows what lasts beyond the window of months.
 */
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;

using CalendarTest = RulesTest;

DailyChallengeManager& Calendar() { return DailyChallengeManager::Instance(); }

std::vector<std::string> Names(const DailyChallengeManager::Months& months) {
  std::vector<std::string> names;
  for (const auto& month : months) names.push_back(month->Date.ToString().substr(0, 7));
  return names;
}

// Takes days of the month counted from 1, both ends included, while DayList starts at 0.
void SolveDays(const DailyMonthData& month, int first, int last) {
  for (int day = first; day <= last; ++day) Calendar().LevelComplete(*month.DayList[day - 1]);
}

TEST_F(CalendarTest, TheWindowIsTwelveMonthsButNeverReachesBefore2024) {
  // From March 2026 the window goes back to April 2025.
  EXPECT_THAT(Names(Calendar().GetNowMonthList()),
              AllOf(SizeIs(12), Contains("2025-04"), Contains("2026-03")));
  StartWith(0, DateTime(2024, 3, 5));
  EXPECT_THAT(Names(Calendar().GetNowMonthList()), ElementsAre("2024-01", "2024-02", "2024-03"));
  EXPECT_THAT(Calendar().FindMonthData(DateTime(2024, 2, 9))->DayList, SizeIs(29));
  StartWith(0, DateTime(2023, 6, 1));
  // A clock before the first month is treated as 1 January 2024.
  EXPECT_EQ(Calendar().GetTodayData().dayData->Date, DateTime(2024, 1, 1));
}

TEST_F(CalendarTest, MidnightOpensTheNextDayAndMonthWithoutSaving) {
  StartWith(5, DateTime(2026, 3, 31, 23, 59, 59));
  Step(1);
  const auto [day, month] = Calendar().GetTodayData();
  EXPECT_EQ(day->Date, DateTime(2026, 4, 1));
  // A 1 is an open day and a 0 one still to come: on 1 April the second day is closed.
  EXPECT_THAT(month->ToString(), StartsWith("1,0,"));
  EXPECT_EQ(Names(Calendar().GetNowMonthList()).front(), "2025-05");
  // Opening a month stores nothing; a solved day does.
  EXPECT_FALSE(Prefs().HasKey("MonthKeyList"));
}

TEST_F(CalendarTest, AFullMonthWinsACupThatLastsAndABoxThatPaysOnce) {
  auto february = Calendar().FindMonthData(DateTime(2026, 2, 1));
  SolveDays(*february, 1, 27);
  // One day is missing, so the call pays nothing and the 3 starting hints remain.
  Calendar().GainMonthReward(*february);
  EXPECT_EQ(Hints(), 3);
  SolveDays(*february, 28, 28);
  SolveDays(*Calendar().FindMonthData(DateTime(2025, 12, 1)), 4, 4);
  EXPECT_EQ(Stored("MonthKeyList"), "2025_12,2026_2");
  EXPECT_THAT(Stored("DailyMonthData_2026_2"), EndsWith("2,2;1"));

  Calendar().GainMonthReward(*february);
  StartWith(5, DateTime(2028, 1, 1));
  // The box was paid before the restart, so 3 + 3 stays 6 hints.
  Calendar().GainMonthReward(*Calendar().FindMonthData(DateTime(2026, 2, 1)));
  EXPECT_EQ(Hints(), 6);
  EXPECT_EQ(Calendar().GetCupNum(), 1);
  const auto cups = Names(Calendar().GetCupMonthList());
  // Twelve months of the window, February 2027 to January 2028, and the old month with its cup.
  // December 2025 has one solved day and no cup, so it drops out. Newest comes first here, unlike
  // in the month window.
  ASSERT_THAT(cups, SizeIs(13));
  EXPECT_EQ(cups.front(), "2028-01");
  EXPECT_EQ(cups.back(), "2026-02");
}

TEST_F(CalendarTest, ASolvedDayStaysSolvedWhenTheDateFallsBack) {
  SolveDays(*Calendar().GetTodayData().monthData, 10, 10);
  StartWith(5, DateTime(2026, 3, 8, 23));
  // The clock is back on 8 March: day 8 becomes solved (2), day 9 is still to come and stays 0,
  // and day 10 keeps the 2 it got before.
  SolveDays(*Calendar().GetTodayData().monthData, 8, 9);
  EXPECT_THAT(Stored("DailyMonthData_2026_3"), StartsWith("1,1,1,1,1,1,1,2,0,2,0,"));
}

TEST_F(CalendarTest, TheLatestUnsolvedDayIsPreselected) {
  const DateTime today = Calendar().GetNowDate();
  const auto march = Calendar().GetTodayData().monthData;
  SolveDays(*march, 5, 10);
  EXPECT_EQ(march->GetUnPassDayData(today)->Date.Day(), 4);
  SolveDays(*march, 1, 4);
  // With days 1 to 10 solved, nothing open is left and the choice falls back to today.
  EXPECT_EQ(march->GetUnPassDayData(today)->Date.Day(), 10);

  const auto january = Calendar().FindMonthData(DateTime(2026, 1, 1));
  SolveDays(*january, 31, 31);
  EXPECT_EQ(january->GetUnPassDayData(today)->Date.Day(), 30);
}

TEST_F(CalendarTest, DamageCostsOnlyWhatItTouches) {
  // Of these keys only the last is a usable month: the others have no number, a month 13, a year
  // outside the range or a part too many.
  Prefs().SetString("MonthKeyList", "x,2024_13,2023_5,99999_1,2024_2_1,2024_2");
  Prefs().SetString("DailyMonthData_2024_2", "2,7,x,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1;9");
  Prefs().SetString("DailyMonthData_2026_1", "2,2;0");
  Restart();
  // The 7 and the x do not count as solved, but the two days marked 2 survive beside them.
  EXPECT_EQ(Calendar().FindMonthData(DateTime(2024, 2, 1))->GetDoneNum(), 2);
  EXPECT_EQ(Calendar().FindMonthData(DateTime(2026, 1, 1))->GetDoneNum(), 0);
  EXPECT_EQ(Calendar().FindMonthData(DateTime(2023, 5, 1)), nullptr);
  EXPECT_EQ(Calendar().GetCupNum(), 0);
}

}  // namespace
}  // namespace sumweave
