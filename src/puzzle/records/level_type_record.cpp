/*
 * Tracks the games of one level type, with those in progress in a second list that points to the
 * same records as m_AllList. Starting a game reuses the level's record in progress or adds a new
 * one to both lists, and LevelComplete takes it out of progress. ClearData empties only the
 * statistics, so ToString has to merge the two lists.
 */
#include "puzzle/records/level_type_record.h"

#include <algorithm>

#include "puzzle/board/history.h"

namespace sumweave {

LevelTypeRecord LevelTypeRecord::GetRecord(int levelType, std::string_view selfString) {
  LevelTypeRecord records(levelType);
  records.Read(selfString);
  for (const auto& record : records.m_AllList) {
    // The text has no separate progress list, so it is rebuilt from the records whose state is
    // None.
    if (record->State == LevelState::None) records.m_ProgressList.push_back(record);
  }
  return records;
}

std::string LevelTypeRecord::ToString() const {
  List stored = m_ProgressList;
  // A record in both lists would otherwise be written twice: progress A, B and all B, C give A, B,
  // C.
  std::erase_if(stored, [this](const auto& record) { return std::ranges::count(m_AllList, record) > 0; });
  stored.insert(stored.end(), m_AllList.begin(), m_AllList.end());
  return Write(stored);
}

std::shared_ptr<LevelRecord> LevelTypeRecord::GetRecord(const History& history, int playTimes) {
  if (history.LevelType() != m_LevelType) return nullptr;
  for (const auto& record : m_ProgressList) {
    if (record->ModeType != history.ModeType() || record->Level != history.Level()) continue;
    record->GameRestart(playTimes);
    if (m_AllList.empty()) m_AllList.push_back(record);
    return record;
  }
  const auto record = LevelRecord::CreateRecord(history, playTimes);
  m_AllList.push_back(record);
  m_ProgressList.push_back(record);
  return record;
}

std::shared_ptr<LevelRecord> LevelTypeRecord::GetModeLastRecord(int modeType) const {
  const auto record = std::ranges::find(m_ProgressList, modeType, &LevelRecord::ModeType);
  return record == m_ProgressList.end() ? nullptr : *record;
}

// The pointer is taken by value because erase shifts m_ProgressList, and a reference to one of its
// elements would change meanwhile.
void LevelTypeRecord::LevelComplete(std::shared_ptr<LevelRecord> record) {
  AddWin(record);
  std::erase(m_ProgressList, record);
}

void LevelTypeRecord::ClearData() {
  m_AllList.clear();
  m_WinList.clear();
}

}  // namespace sumweave
