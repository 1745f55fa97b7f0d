/*
 * Extends the common record with a date, wrong puts and revives, and decides when a daily game is
 * lost. Its text is the common fields followed by those three, without the mode, which the
 * constructors supply. Error and Revive feed the counters from which GetErrorRemain works out the
 * balance.
 */
#include "puzzle/records/daily_record.h"

#include "common/saturating.h"
#include "common/split_util.h"
#include "puzzle/game_const.h"

namespace sumweave {

DailyRecord::DailyRecord() { ModeType = GameConst::DailyModeType; }

DailyRecord::DailyRecord(DateTime date, const History& history, int playTimes)
    : LevelRecord(history, playTimes), Date(date) {
  ModeType = GameConst::DailyModeType;
}

DailyRecord::DailyRecord(DateTime date, int levelType, int level, LevelState levelState, int useTime,
                         int playTimes, int useUndoNum, int useSortNum, int useHintNum, int errorNum,
                         int reviveNum)
    : LevelRecord(GameConst::DailyModeType, levelType, level, levelState, useTime, playTimes, useUndoNum,
                  useSortNum, useHintNum),
      Date(date),
      ErrorNum(errorNum),
      ReviveNum(reviveNum) {}

std::shared_ptr<DailyRecord> DailyRecord::CreateRecord(DateTime date, const History& history, int playTimes) {
  return std::make_shared<DailyRecord>(date, history, playTimes);
}

std::shared_ptr<DailyRecord> DailyRecord::GetRecord(std::string_view selfString) {
  // Numbering goes on after the common fields 0 to 7, so the date is field 8 and a text must have
  // exactly 11 fields.
  enum Field { kDate = kCommonFieldCount, kErrorNum, kReviveNum, kFieldCount };
  const auto fields = SplitUtil::SplitViews(selfString, SplitUtil::Level1);
  if (fields.size() != kFieldCount) return nullptr;
  const auto date = DateTime::ParseBinary(fields[kDate]);
  const auto errorNum = ParseInt(fields[kErrorNum]);
  const auto reviveNum = ParseInt(fields[kReviveNum]);
  auto record = std::make_shared<DailyRecord>();
  if (!date || !errorNum || !reviveNum || !record->ReadCommonFields(fields)) return nullptr;
  record->Date = *date;
  record->ErrorNum = *errorNum;
  record->ReviveNum = *reviveNum;
  return record;
}

std::string DailyRecord::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level1, WriteCommonFields(), Date.ToBinary(), ErrorNum, ReviveNum);
}

void DailyRecord::ClearData() {
  LevelRecord::ClearData();
  // The date is left alone, so a restarted record still belongs to its day.
  ErrorNum = ReviveNum = 0;
}

int DailyRecord::GetErrorRemain() const {
  // The sum is taken in 64 bits so that it cannot overflow before it is clamped. With a limit of
  // 3, three wrong puts and one revive leave 1.
  return SaturateToInt(std::int64_t{ReviveNum} - ErrorNum + GameConst::MaxDailyErrorNum);
}

void DailyRecord::Error() {
  ErrorNum = SaturatingAdd(ErrorNum, 1);
  if (GetErrorRemain() <= 0) State = LevelState::Failure;
}

void DailyRecord::Revive() {
  State = LevelState::None;
  ReviveNum = SaturatingAdd(ReviveNum, 1);
}

}  // namespace sumweave
