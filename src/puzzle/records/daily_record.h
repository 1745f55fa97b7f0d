#pragma once

#include "common/date_time.h"
#include "puzzle/records/level_record.h"

namespace sumweave {

// The record of one day's challenge, which a third wrong put loses.
class DailyRecord : public LevelRecord {
 public:
  DailyRecord();
  DailyRecord(DateTime date, const History& history, int playTimes);
  DailyRecord(DateTime date, int levelType, int level, LevelState levelState, int useTime, int playTimes,
              int useUndoNum, int useSortNum, int useHintNum, int errorNum, int reviveNum);

  static std::shared_ptr<DailyRecord> CreateRecord(DateTime date, const History& history, int playTimes);
  // The record that `ToString` wrote, or null.
  static std::shared_ptr<DailyRecord> GetRecord(std::string_view selfString);

  std::string ToString() const override;
  void ClearData() override;

  // The wrong puts it takes to lose.
  int GetErrorRemain() const;
  // Counts a wrong put; the last one fails the record.
  void Error();
  // Back in progress, with one more wrong put allowed.
  void Revive();

  DateTime Date;
  int ErrorNum = 0;
  int ReviveNum = 0;
};

}  // namespace sumweave
