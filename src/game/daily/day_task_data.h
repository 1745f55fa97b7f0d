#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "game/daily/daily_task_data.h"

namespace sumweave {

class History;

// One day's set of three tasks, each of another type.
struct DayTaskData {
  DayTaskData(DateTime date, const DailyTaskConfig::Indices& indices);
  DayTaskData(DateTime date, std::vector<DailyTaskData> tasks, bool isRewarded);
  // Null when the text does not read.
  static std::shared_ptr<DayTaskData> GetData(std::string_view selfString);
  std::string ToString() const;

  // The types of the tasks, in their order.
  std::vector<DailyTaskType> TypeList() const;
  // The set's task of that type, or null.
  const DailyTaskData* GetTask(DailyTaskType taskType) const;

  // Counts a finished game and returns the indices of the tasks it completed. The last one pays the set.
  std::vector<int> GameOver(const History& history, bool isWin);
  // Whether exactly one task is open and this game would complete it.
  bool IsNearDone(const History& history, bool isWin) const;
  void UpdateTaskData(DailyTaskType taskType, int typeValue, int addValue);
  void ClaimReward();

  // Takes the snapshot against which the screens animate what changed.
  void UpdateCache();
  bool IsNewDone() const { return IsRewarded && !IsLastDone; }

  DateTime NowDate;                    // the day it was drawn for
  std::vector<DailyTaskData> DataDic;  // in the order drawn, which is the order shown
  bool IsRewarded = false;
  bool IsLastDone = false;
  int LastProgress = 0;  // the number of tasks done at the snapshot
};

}  // namespace sumweave
