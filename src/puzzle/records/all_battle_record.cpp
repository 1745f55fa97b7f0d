/*
 * Keeps a season's battles in one list and its wins in a second. A paused battle waits at the end
 * of the first list with state None until GameResume removes it.
 */
#include "puzzle/records/all_battle_record.h"

namespace sumweave {

AllBattleRecord AllBattleRecord::GetRecord(int seasonID, std::string_view selfString) {
  AllBattleRecord records(seasonID);
  records.Read(selfString);
  return records;
}

WinLostNum AllBattleRecord::GetWinLostNum() const {
  const int winNum = static_cast<int>(m_WinList.size());
  // Whatever is not a win counts as lost, a parked battle included: 10 played and 6 won give 4
  // lost.
  return {winNum, static_cast<int>(m_AllList.size()) - winNum};
}

void AllBattleRecord::GamePause(const std::shared_ptr<LevelRecord>& record) {
  if (record->State == LevelState::None) AppendOnce(m_AllList, record);
}

std::shared_ptr<LevelRecord> AllBattleRecord::GameResume() {
  // Looks at the last entry only, so a parked battle must still be the newest.
  if (m_AllList.empty() || m_AllList.back()->State != LevelState::None) return nullptr;
  auto record = std::move(m_AllList.back());
  m_AllList.pop_back();
  return record;
}

void AllBattleRecord::GameOver(const std::shared_ptr<LevelRecord>& record) {
  AppendOnce(m_AllList, record);
  AddRecord(record);
}

bool AllBattleRecord::AddRecord(const std::shared_ptr<LevelRecord>& record) {
  if (record->State != LevelState::Success) return false;
  AppendOnce(m_WinList, record);
  return true;
}

}  // namespace sumweave
