#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/singleton.h"
#include "game/daily/day_task_data.h"

namespace sumweave {

// The three tasks of each day. A new day never replaces the set in the middle of a game, and a game that
// finishes yesterday's last open task still counts for yesterday.
class DailyTaskManager : public Singleton<DailyTaskManager> {
 public:
  // The current set, drawn first if one is due; null while the tasks are locked.
  std::shared_ptr<DayTaskData> GetNowData();
  // The time left in the current set's day; empty without a set.
  std::string GetCountdown() const;

  // Counts a won level or a lost battle.
  void GameOver(const History& history, bool isWin);
  // Takes the current set's snapshot.
  void UpdateCache();

  // Whether a task has been done that the player has not looked at.
  bool HasRedPoint() const { return !m_DailyUncheckedList.empty(); }
  // Marks those tasks as seen and returns their indices.
  std::vector<int> ClearCheckedList();

  // Draws today's set when one is due.
  void UpdateDate();

 private:
  void OnInit() override;
  bool HasTodaysSet() const;
  void CreateNewDayData();
  void SaveDayList() const;
  void SaveUncheckedList() const;

  // Every set ever drawn. The last is the current one.
  std::vector<std::shared_ptr<DayTaskData>> m_DayList;
  std::vector<int> m_DailyUncheckedList;
};

}  // namespace sumweave
