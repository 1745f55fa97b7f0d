#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/daily/daily_day_data.h"

namespace sumweave {

// Stored by value.
enum class DailyMonthState {
  None,
  Passed,    // every day is solved: the trophy is won
  Rewarded,  // and its box has been opened
};

// One month of the daily-challenge calendar.
struct DailyMonthData {
  using Days = std::vector<std::shared_ptr<DailyDayData>>;

  // A month in which nothing is solved yet.
  DailyMonthData(DateTime date, DateTime nowDate);
  DailyMonthData(DateTime date, Days dayList, DailyMonthState monthState);
  // The month stored under the key, or a fresh one when that does not read.
  static std::shared_ptr<DailyMonthData> GetMonthData(DateTime monthDate, DateTime nowDate,
                                                      const std::string& saveKey);
  std::string ToString() const;

  // Solves the open day with that number.
  void LevelComplete(int day);
  // Awards the trophy once every day is solved.
  void UpdateIsPassed();
  // Marks the box of a won month as opened, and tells whether it was still closed.
  bool GainReward();
  void UpdateDate(DateTime nowDate);
  void DailyTest(DateTime nowDate);

  bool HasPassed() const { return GetDoneNum() > 0; }
  bool HasUnlocked() const { return Count(DailyDayState::Unlocked) > 0; }
  int GetDoneNum() const { return Count(DailyDayState::Passed); }
  // The weekday of the first day; Sunday is 0.
  int GetStartIndex() const { return Date.DayOfWeek(); }
  bool IsInMonth(DateTime dateTime) const { return dateTime.FirstOfMonth() == Date; }
  // The day to preselect: the latest unsolved one that has come, or else the latest that has come.
  std::shared_ptr<DailyDayData> GetUnPassDayData(DateTime nowDate) const;

  DateTime Date;  // the first of the month
  Days DayList;   // day n is at n - 1
  DailyMonthState MonthState = DailyMonthState::None;

 private:
  int Count(DailyDayState state) const;
};

}  // namespace sumweave
