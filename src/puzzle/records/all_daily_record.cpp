/*
 * Keeps the daily games in the order in which they were started, so that the back of m_AllList is
 * the current one. GetRecord with a History maintains that order, and LevelComplete relies on it.
 */
#include "puzzle/records/all_daily_record.h"

#include <algorithm>

namespace sumweave {

AllDailyRecord AllDailyRecord::GetRecord(std::string_view selfString) {
  AllDailyRecord records;
  records.Read(selfString);
  return records;
}

std::shared_ptr<DailyRecord> AllDailyRecord::NowDailyRecord() const {
  return m_AllList.empty() ? nullptr : m_AllList.back();
}

int AllDailyRecord::PerfectWinNum() const {
  return static_cast<int>(std::ranges::count(m_WinList, 0, &DailyRecord::ErrorNum));
}

std::shared_ptr<DailyRecord> AllDailyRecord::GetRecord(DateTime date) const {
  const auto record = std::ranges::find(m_AllList, date, &DailyRecord::Date);
  return record == m_AllList.end() ? nullptr : *record;
}

int AllDailyRecord::GetMonthKeepNum(DateTime date) const {
  const auto monthOf = [](const auto& record) { return record->Date.FirstOfMonth(); };
  return static_cast<int>(std::ranges::count(m_AllList, date.FirstOfMonth(), monthOf));
}

std::shared_ptr<DailyRecord> AllDailyRecord::GetRecord(DateTime date, const History& history, int playTimes) {
  auto record = GetRecord(date);
  if (record) {
    record->GameRestart(playTimes);
    // Leaving both lists moves the day to the end and withdraws its earlier win: days 3, 5 and
    // then 3 again leave 5, 3.
    std::erase(m_AllList, record);
    std::erase(m_WinList, record);
  } else {
    record = DailyRecord::CreateRecord(date, history, playTimes);
  }
  m_AllList.push_back(record);
  return record;
}

void AllDailyRecord::LevelComplete(const std::shared_ptr<DailyRecord>& record) {
  // The null test matters on an empty list, where NowDailyRecord is null as well and AddWin would
  // dereference it.
  if (record && record == NowDailyRecord()) AddWin(record);
}

}  // namespace sumweave
