#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/singleton.h"
#include "game/daily/daily_month_data.h"

namespace sumweave {

// The daily-challenge calendar. It offers a window of twelve months, and remembers older ones for as long as
// they hold a solved day. Which level a day plays is the level manager's business.
class DailyChallengeManager : public Singleton<DailyChallengeManager> {
 public:
  using Months = std::vector<std::shared_ptr<DailyMonthData>>;

  struct Today {
    std::shared_ptr<DailyDayData> dayData;
    std::shared_ptr<DailyMonthData> monthData;
  };

  // Today, but never earlier than the calendar's first day.
  DateTime GetNowDate() const { return m_NowDate; }
  Today GetTodayData() const;
  // The window, oldest first.
  Months GetNowMonthList() const;
  // The window and the older months whose trophy was won, newest first.
  Months GetCupMonthList() const;
  // The trophies won.
  int GetCupNum() const;
  // The known month in which the date lies, or null.
  std::shared_ptr<DailyMonthData> FindMonthData(DateTime dateTime) const;

  // That day's level was won.
  void LevelComplete(const DailyDayData& dayData);
  // Opens the box of a month whose trophy is won. It pays only once.
  void GainMonthReward(DailyMonthData& monthData);
  void SaveMonthData(const DailyMonthData& monthData);
  // Solves every day of the window that has come, except the first of each month.
  void DailyTest();
  // Follows the clock to another day.
  void UpdateDate();

 private:
  void OnInit() override;
  DateTime GetStartMonth() const;
  void AddMonth(DateTime monthDate);
  void CompleteWindow();
  void SaveMonthKeyList() const;

  std::map<DateTime, std::shared_ptr<DailyMonthData>> m_AllMonthList;
  DateTime m_NowDate;
};

}  // namespace sumweave
