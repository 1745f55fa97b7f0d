#pragma once

#include <string>
#include <string_view>

#include "common/date_time.h"

namespace sumweave {

// Stored by value.
enum class DailyDayState {
  None,      // still in the future
  Unlocked,  // today or earlier, and not solved
  Passed,    // solved
};

// One day of the daily-challenge calendar.
struct DailyDayData {
  DailyDayData(DateTime date, DateTime nowDate, DailyDayState state = DailyDayState::None);
  // A text that names no state reads as an unsolved day.
  static DailyDayData GetData(DateTime dateTime, DateTime nowDate, std::string_view selfString);
  std::string ToString() const;

  // Opens or closes the day for that date. A solved day stays solved, even when the clock runs backwards.
  void UpdateDate(DateTime nowDate);
  // Solves an open day, and tells whether it was one.
  bool LevelComplete();
  // Solves the day if it has come, except for the first of the month.
  void DailyTest(DateTime nowDate);

  DateTime Date;
  DailyDayState State;
};

}  // namespace sumweave
