#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/records/level_record.h"

namespace sumweave {

// The records of one kind of game, with their statistics. `Record` is `LevelRecord` or `DailyRecord`.
template <class Record>
class RecordList {
 public:
  using List = std::vector<std::shared_ptr<Record>>;

  // Every record, oldest first.
  const List& AllList() const { return m_AllList; }
  const List& WinList() const { return m_WinList; }

  // Each of these is 0 while there is nothing to go by.
  float WinRatio() const;
  int FastTime() const;
  int AverageTime() const;
  // The win ratio as a whole percentage, rounded down: "66%".
  std::string GetWinRatio() const;

  std::string ToString() const { return Write(m_AllList); }

 protected:
  static std::string Write(const List& records);
  static void AppendOnce(List& records, const std::shared_ptr<Record>& record);
  // Takes the records of a text, skipping those that do not read.
  void Read(std::string_view selfString);
  // Books a win, also for a record that the list did not have.
  void AddWin(const std::shared_ptr<Record>& record);

  List m_AllList;
  List m_WinList;
};

}  // namespace sumweave
