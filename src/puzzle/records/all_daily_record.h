#pragma once

#include "puzzle/records/daily_record.h"
#include "puzzle/records/record_list.h"

namespace sumweave {

// The records of the daily challenge, one for each day that was played.
class AllDailyRecord : public RecordList<DailyRecord> {
 public:
  static AllDailyRecord GetRecord(std::string_view selfString);

  // The record of the current or last daily game, or null.
  std::shared_ptr<DailyRecord> NowDailyRecord() const;
  // The wins without a wrong put.
  int PerfectWinNum() const;
  // The record of that day, or null.
  std::shared_ptr<DailyRecord> GetRecord(DateTime date) const;
  // How many days of that month were played.
  int GetMonthKeepNum(DateTime date) const;

  // The record for a game about to start, which becomes `NowDailyRecord`: the day's own, reset, or a new one.
  std::shared_ptr<DailyRecord> GetRecord(DateTime date, const History& history, int playTimes);
  // Only `NowDailyRecord` can be won, and only once.
  void LevelComplete(const std::shared_ptr<DailyRecord>& record);
};

}  // namespace sumweave
