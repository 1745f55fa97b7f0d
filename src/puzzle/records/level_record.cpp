/*
 * Holds the outcome of one game and turns it into text and back. WriteCommonFields and
 * ReadCommonFields handle the part shared with derived records, while ToString and GetRecord add
 * the mode as a ninth field. GameRestart reuses a record for a new attempt under a new play count.
 */
#include "puzzle/records/level_record.h"

#include <algorithm>
#include <array>

#include "common/enum_util.h"
#include "common/saturating.h"
#include "common/split_util.h"
#include "puzzle/board/history.h"

namespace sumweave {
namespace {

// For a text that has no mode field.
constexpr int kUnknownModeType = 20000;

}  // namespace

LevelRecord::LevelRecord(const History& history, int playTimes)
    : ModeType(history.ModeType()),
      LevelType(history.LevelType()),
      Level(history.Level()),
      PlayTimes(playTimes) {}

LevelRecord::LevelRecord(int modeType, int levelType, int level, LevelState levelState, int useTime,
                         int playTimes, int useUndoNum, int useSortNum, int useHintNum)
    : ModeType(modeType),
      LevelType(levelType),
      Level(level),
      State(levelState),
      UseTime(useTime),
      PlayTimes(playTimes),
      UseUndoNum(useUndoNum),
      UseSortNum(useSortNum),
      UseHintNum(useHintNum) {}

std::shared_ptr<LevelRecord> LevelRecord::CreateRecord(const History& history, int playTimes) {
  return std::make_shared<LevelRecord>(history, playTimes);
}

std::shared_ptr<LevelRecord> LevelRecord::GetRecord(std::string_view selfString) {
  const auto fields = SplitUtil::SplitViews(selfString, SplitUtil::Level1);
  auto record = std::make_shared<LevelRecord>();
  if (!record->ReadCommonFields(fields)) return nullptr;
  // A text that ends before the mode, or whose mode is not a number, still gives a record, marked
  // with kUnknownModeType.
  const auto modeType =
      fields.size() > kCommonFieldCount ? ParseInt(fields[kCommonFieldCount]) : std::nullopt;
  record->ModeType = modeType.value_or(kUnknownModeType);
  return record;
}

std::string LevelRecord::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level1, WriteCommonFields(), ModeType);
}

void LevelRecord::ClearData() {
  State = LevelState::None;
  UseTime = UseUndoNum = UseSortNum = UseHintNum = 0;
}

void LevelRecord::GameRestart(int playTimes) {
  // This call is virtual, so a derived record resets its own counters here too.
  ClearData();
  PlayTimes = playTimes;
}

void LevelRecord::UseItem(int itemId) {
  // An id other than these three counts nothing.
  if (itemId == ItemId::kUndo) UseUndoNum = SaturatingAdd(UseUndoNum, 1);
  if (itemId == ItemId::kHint) UseHintNum = SaturatingAdd(UseHintNum, 1);
  if (itemId == ItemId::kSort) UseSortNum = SaturatingAdd(UseSortNum, 1);
}

std::string LevelRecord::WriteCommonFields() const {
  // The order must match that of the targets in ReadCommonFields, and changing it would misread
  // texts already stored.
  return SplitUtil::JoinFields(SplitChar::Level1, LevelType, Level, State, UseTime, PlayTimes, UseUndoNum,
                               UseSortNum, UseHintNum);
}

bool LevelRecord::ReadCommonFields(std::span<const std::string_view> fields) {
  if (fields.size() < kCommonFieldCount) return false;
  // The state goes through an int first, since a number in the text need not be a LevelState.
  int state = 0;
  const std::array<int*, kCommonFieldCount> targets{&LevelType, &Level,      &state,      &UseTime,
                                                    &PlayTimes, &UseUndoNum, &UseSortNum, &UseHintNum};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const auto number = ParseInt(fields[i]);
    // A failure here leaves the fields before it already overwritten, so a caller must drop the
    // record, as both GetRecord functions do.
    if (!number) return false;
    *targets[i] = *number;
  }
  const auto knownState = EnumFromInt<LevelState>(state);
  if (!knownState) return false;
  State = *knownState;
  UseTime = std::max(UseTime, 0);
  return true;
}

}  // namespace sumweave
