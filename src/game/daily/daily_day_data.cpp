/*
 * Holds one calendar day, whose state follows from comparing its date with today until it is
 * solved. After that only DailyTest can reopen it.
 */
#include "game/daily/daily_day_data.h"

#include "common/enum_util.h"
#include "common/number_text.h"

namespace sumweave {

DailyDayData::DailyDayData(DateTime date, DateTime nowDate, DailyDayState state) : Date(date), State(state) {
  UpdateDate(nowDate);
}

DailyDayData DailyDayData::GetData(DateTime dateTime, DateTime nowDate, std::string_view selfString) {
  const auto state = EnumFromInt<DailyDayState>(ParseInt(selfString).value_or(0));
  // The constructor works out the state again from the date, so of the stored values only Passed
  // makes a difference.
  return {dateTime, nowDate, state.value_or(DailyDayState::None)};
}

std::string DailyDayData::ToString() const { return std::to_string(static_cast<int>(State)); }

void DailyDayData::UpdateDate(DateTime nowDate) {
  if (State == DailyDayState::Passed) return;
  State = nowDate < Date ? DailyDayState::None : DailyDayState::Unlocked;
}

bool DailyDayData::LevelComplete() {
  if (State != DailyDayState::Unlocked) return false;
  State = DailyDayState::Passed;
  return true;
}

void DailyDayData::DailyTest(DateTime nowDate) {
  // Without this reset UpdateDate would leave a solved day as it is.
  State = DailyDayState::None;
  UpdateDate(nowDate);
  if (Date.Day() != 1) LevelComplete();
}

}  // namespace sumweave
