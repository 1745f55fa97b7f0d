/*
 * Keeps a list of records and a list of the wins among them, both pointing to the same objects,
 * and computes statistics from the two. Read and Write convert to and from a text in which Level2
 * separates the records and Level1 the fields within them. Read rebuilds the win list from the
 * states, and AddWin keeps state and lists in step.
 */
#include "puzzle/records/record_list.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "common/split_util.h"
#include "puzzle/records/daily_record.h"

namespace sumweave {

template <class Record>
float RecordList<Record>::WinRatio() const {
  return m_AllList.empty() ? 0 : static_cast<float>(m_WinList.size()) / static_cast<float>(m_AllList.size());
}

template <class Record>
int RecordList<Record>::FastTime() const {
  int fastest = 0;
  for (const auto& win : m_WinList) {
    // A fastest time of 0 means that none is held yet, so the first win sets it: 90, 70, 80 gives
    // 70.
    if (fastest == 0 || win->UseTime < fastest) fastest = win->UseTime;
  }
  return fastest;
}

template <class Record>
int RecordList<Record>::AverageTime() const {
  // The 64-bit total keeps many int times from overflowing. The division drops the fraction: 50,
  // 60 and 71 give 60.
  std::int64_t total = 0;
  for (const auto& win : m_WinList) total += win->UseTime;
  return m_WinList.empty() ? 0 : static_cast<int>(total / std::ssize(m_WinList));
}

template <class Record>
std::string RecordList<Record>::GetWinRatio() const {
  return fmt::format("{}%", static_cast<int>(WinRatio() * 100));
}

template <class Record>
std::string RecordList<Record>::Write(const List& records) {
  return SplitUtil::Join(records, SplitChar::Level2);
}

template <class Record>
void RecordList<Record>::Read(std::string_view selfString) {
  for (const std::string_view text : SplitUtil::SplitViews(selfString, SplitUtil::Level2)) {
    const auto record = Record::GetRecord(text);
    if (!record) continue;
    m_AllList.push_back(record);
    if (record->State == LevelState::Success) m_WinList.push_back(record);
  }
}

template <class Record>
void RecordList<Record>::AddWin(const std::shared_ptr<Record>& record) {
  record->State = LevelState::Success;
  AppendOnce(m_AllList, record);
  AppendOnce(m_WinList, record);
}

template <class Record>
void RecordList<Record>::AppendOnce(List& records, const std::shared_ptr<Record>& record) {
  // Compares pointers, not contents, so two records with equal fields can both be in the list.
  if (std::ranges::find(records, record) == records.end()) records.push_back(record);
}

// The member templates are defined in this .cpp, so a further record type needs its own
// instantiation here or linking fails.
template class RecordList<LevelRecord>;
template class RecordList<DailyRecord>;

}  // namespace sumweave
