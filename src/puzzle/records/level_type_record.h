#pragma once

#include "puzzle/records/record_list.h"

namespace sumweave {

// The records of one level type, from both main modes.
class LevelTypeRecord : public RecordList<LevelRecord> {
 public:
  explicit LevelTypeRecord(int levelType) : m_LevelType(levelType) {}

  static LevelTypeRecord GetRecord(int levelType, std::string_view selfString);
  // Includes the games in progress that a statistics reset took out of `AllList`: a saved game
  // is only resumed together with its record.
  std::string ToString() const;

  int LevelType() const { return m_LevelType; }
  // The games in progress.
  const List& ProgressList() const { return m_ProgressList; }

  // The record for a game about to start: the one in progress for that level, reset, or else a new one.
  // Null for a board of another level type.
  std::shared_ptr<LevelRecord> GetRecord(const History& history, int playTimes);
  // The mode's record in progress, or null.
  std::shared_ptr<LevelRecord> GetModeLastRecord(int modeType) const;
  void LevelComplete(std::shared_ptr<LevelRecord> record);
  // Resets the statistics. Games in progress go on.
  void ClearData();

 private:
  int m_LevelType;
  List m_ProgressList;
};

}  // namespace sumweave
