/*
 * Groups the days of one month and derives its trophy from them. Solving a day leads to a count of
 * the solved ones, and a full count moves the month from None to Passed; opening the box moves it
 * on to Rewarded. A month is stored as one text, with the day states in one part and the month
 * state in the other.
 */
#include "game/daily/daily_month_data.h"

#include <algorithm>

#include "common/enum_util.h"
#include "common/player_prefs_util.h"
#include "common/split_util.h"

namespace sumweave {

DailyMonthData::DailyMonthData(DateTime date, DateTime nowDate) : Date(date) {
  const int dayCount = DateTime::DaysInMonth(date.Year(), date.Month());
  for (int i = 0; i < dayCount; ++i)
    DayList.push_back(std::make_shared<DailyDayData>(date.AddDays(i), nowDate));
}

DailyMonthData::DailyMonthData(DateTime date, Days dayList, DailyMonthState monthState)
    : Date(date), DayList(std::move(dayList)), MonthState(monthState) {}

std::shared_ptr<DailyMonthData> DailyMonthData::GetMonthData(DateTime monthDate, DateTime nowDate,
                                                             const std::string& saveKey) {
  // Starts from a fresh month, so that each early return below has a complete one to give.
  auto month = std::make_shared<DailyMonthData>(monthDate, nowDate);
  const std::string text = PlayerPrefsUtil::GetString(saveKey);
  const auto parts = SplitUtil::SplitViews(text, SplitUtil::Level3);
  if (parts.size() != 2) return month;
  const auto dayTexts = SplitUtil::SplitViews(parts[0], SplitUtil::Level2);
  const auto stateNumber = ParseInt(parts[1]);
  // The number of stored days must fit the month, for instance 30 for April; otherwise the whole
  // text is ignored.
  if (!stateNumber || dayTexts.size() != month->DayList.size()) return month;

  for (size_t i = 0; i < dayTexts.size(); ++i) {
    DailyDayData& day = *month->DayList[i];
    day = DailyDayData::GetData(day.Date, nowDate, dayTexts[i]);
  }
  if (const auto state = EnumFromInt<DailyMonthState>(*stateNumber)) {
    month->MonthState = *state;
  } else {
    // The number names no state, so the trophy is worked out from the days just read.
    month->UpdateIsPassed();
  }
  return month;
}

std::string DailyMonthData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level3, SplitUtil::Join(DayList, SplitChar::Level2), MonthState);
}

void DailyMonthData::LevelComplete(int day) {
  if (day < 1 || day > std::ssize(DayList)) return;
  if (DayList[day - 1]->LevelComplete()) UpdateIsPassed();
}

void DailyMonthData::UpdateIsPassed() {
  // Starting only from None keeps a month whose box is open from falling back to Passed and paying
  // again.
  if (MonthState == DailyMonthState::None && GetDoneNum() == std::ssize(DayList)) {
    MonthState = DailyMonthState::Passed;
  }
}

bool DailyMonthData::GainReward() {
  if (MonthState != DailyMonthState::Passed) return false;
  MonthState = DailyMonthState::Rewarded;
  return true;
}

void DailyMonthData::UpdateDate(DateTime nowDate) {
  for (const auto& day : DayList) day->UpdateDate(nowDate);
}

void DailyMonthData::DailyTest(DateTime nowDate) {
  for (const auto& day : DayList) day->DailyTest(nowDate);
  // The test leaves the first day unsolved, so the month cannot be complete.
  MonthState = DailyMonthState::None;
}

std::shared_ptr<DailyDayData> DailyMonthData::GetUnPassDayData(DateTime nowDate) const {
  // Searches from the end to find the latest day. On the 10th, with the 9th and 10th solved and
  // the 8th open, it gives the 8th.
  const auto unsolved = std::find_if(DayList.rbegin(), DayList.rend(), [&](const auto& day) {
    return day->Date <= nowDate && day->State != DailyDayState::Passed;
  });
  if (unsolved != DayList.rend()) return *unsolved;
  return IsInMonth(nowDate) ? DayList[nowDate.Day() - 1] : DayList.back();
}

int DailyMonthData::Count(DailyDayState state) const {
  return static_cast<int>(std::ranges::count(DayList, state, &DailyDayData::State));
}

}  // namespace sumweave
