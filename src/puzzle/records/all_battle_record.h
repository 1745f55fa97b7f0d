#pragma once

#include "puzzle/records/record_list.h"

namespace sumweave {

struct WinLostNum {
  int winNum = 0;
  int lostNum = 0;
};

// The records of one battle season.
class AllBattleRecord : public RecordList<LevelRecord> {
 public:
  explicit AllBattleRecord(int seasonID) : m_SeasonID(seasonID) {}

  static AllBattleRecord GetRecord(int seasonID, std::string_view selfString);

  int SeasonID() const { return m_SeasonID; }
  WinLostNum GetWinLostNum() const;

  // Parks a running battle in the list, so that it counts as played if the app never comes back.
  void GamePause(const std::shared_ptr<LevelRecord>& record);
  // Takes the parked battle out again; null when there is none.
  std::shared_ptr<LevelRecord> GameResume();
  // Books a finished battle.
  void GameOver(const std::shared_ptr<LevelRecord>& record);
  // Enters a record in `WinList` if it is a win, and tells whether it was.
  bool AddRecord(const std::shared_ptr<LevelRecord>& record);

 private:
  int m_SeasonID;
};

}  // namespace sumweave
