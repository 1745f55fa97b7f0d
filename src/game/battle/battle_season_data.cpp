/*
 * Keeps the progress of one season: level, points, win streak, next board size and battle records.
 * `GameOver` moves all of these on together, and `ToString` and `GetData` carry them to storage
 * and back. The badge and the streak's reward are looked up from the current level and streak at
 * each use, so the order in which these fields change matters.
 */
#include "game/battle/battle_season_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/saturating.h"
#include "common/split_util.h"
#include "engine/core/engine.h"
#include "game/battle/battle_manager.h"

namespace sumweave {
namespace {

// Boards start at this many lines, and grow by this many with each win.
constexpr int kMinInitFormulaCount = 10;
constexpr int kMaxInitFormulaCount = 12;
constexpr int kMaxFormulaGrowth = 2;

}  // namespace

BattleSeasonData::BattleSeasonData(int id, DateTime monthDate)
    : BattleSeasonData(id, monthDate, 1, 0, 0, 0, 0, AllBattleRecord(id)) {
  // The delegated constructor was given a size of 0 as a placeholder; the real first size is drawn
  // here.
  SetNextFormulaCount(true, 0);
}

BattleSeasonData::BattleSeasonData(int id, DateTime monthDate, int level, int score, int winStreakLevel,
                                   int maxWinStreakLevel, int nextFormulaCount, AllBattleRecord allRecord)
    : m_ID(id),
      m_Date(monthDate),
      m_MaxWinStreakLevel(maxWinStreakLevel),
      m_NextFormulaCount(nextFormulaCount),
      m_AllRecord(std::move(allRecord)) {
  // The level must be set before the score, whose upper limit comes from the level's badge. At
  // level 7 a badge takes 8 points, so a stored score is held within 0 to 7.
  SetLevel(std::max(level, 1));
  m_Score = std::clamp(score, 0, NowBadgeConfig().LevelUpScore - 1);
  SetWinStreakLevel(std::max(winStreakLevel, 0));
}

std::shared_ptr<BattleSeasonData> BattleSeasonData::GetData(std::string_view selfString) {
  constexpr size_t kFirstNumberPart = 2;
  std::array<int, 5> numbers;
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level3, false);
  // There must be exactly eight parts: id, date, five numbers and the records, in the order
  // `ToString` writes them. A new field has to be added in both places, and texts stored before
  // that would then be refused.
  if (parts.size() != kFirstNumberPart + numbers.size() + 1) return nullptr;
  const auto id = ParseInt(parts[0]);
  const auto date = DateTime::ParseBinary(parts[1]);
  if (!id || !date) return nullptr;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ParseInt(parts[kFirstNumberPart + i]);
    if (!number) return nullptr;
    numbers[i] = *number;
  }
  const auto [level, score, winStreak, maxWinStreak, nextFormulaCount] = numbers;
  return std::make_shared<BattleSeasonData>(*id, *date, level, score, winStreak, maxWinStreak,
                                            nextFormulaCount, AllBattleRecord::GetRecord(*id, parts.back()));
}

std::string BattleSeasonData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level3, m_ID, m_Date.ToBinary(), m_Level, m_Score, m_WinStreakLevel,
                               m_MaxWinStreakLevel, m_NextFormulaCount, m_AllRecord);
}

BattleLevelRequest BattleSeasonData::GetNextLevelData() const {
  const auto& records = m_AllRecord.AllList();
  BattleLevelRequest request{.gameCount = static_cast<int>(records.size()),
                             .formulaCount = m_NextFormulaCount};
  // The walk goes back from the newest battle and ends at the first one not won, so after a loss
  // and three wins the list has three levels.
  for (auto record = records.rbegin(); record != records.rend() && (*record)->State == LevelState::Success;
       ++record) {
    request.usedList.push_back((*record)->Level);
  }
  return request;
}

void BattleSeasonData::SetLevel(int level) {
  m_Level = level;
  const BadgeConfig& badge = NowBadgeConfig();
  BattleManager::ShowLog("Badge: Level={}, BadgeID={}, LevelUpScore={}, MinLevel={}, MaxLevel={}.", level,
                         badge.ID, badge.LevelUpScore, badge.MinLevel, badge.MaxLevel);
}

void BattleSeasonData::SetWinStreakLevel(int level) {
  m_WinStreakLevel = level;
  m_MaxWinStreakLevel = std::max(m_MaxWinStreakLevel, level);
  const WinStreakConfig& streak = NowWinStreakConfig();
  BattleManager::ShowLog("WinStreak: Level={}, MaxLevel={}, Index={}, Score={}.", level, m_MaxWinStreakLevel,
                         streak.Index, streak.Score);
}

void BattleSeasonData::SetLastSeasonData(int wsLevel, int lastWsLevel) {
  SetWinStreakLevel(wsLevel);
  m_LastWinStreakLevel = lastWsLevel;
}

void BattleSeasonData::SetNextFormulaCount(bool isInit, int formulaCount) {
  // The upper end of a whole-number draw is exclusive, hence the + 1. A start gives 10, 11 or 12
  // lines, and a win on 11 lines leads to 12 or 13.
  m_NextFormulaCount = isInit ? Rng().Range(kMinInitFormulaCount, kMaxInitFormulaCount + 1)
                              : formulaCount + Rng().Range(1, kMaxFormulaGrowth + 1);
}

int BattleSeasonData::GameOver(const std::shared_ptr<LevelRecord>& record, int formulaCount) {
  m_AllRecord.GameOver(record);
  if (record->State != LevelState::Success) {
    // The streak has to be remembered before it is set to 0 below, or `KeepWinStreak` would have
    // nothing to restore.
    m_LastWinStreakLevel = m_WinStreakLevel;
    SetNextFormulaCount(true, 0);
    SetWinStreakLevel(0);
    return 0;
  }

  // The reward goes by the streak as it stood before this win, which is counted only at the end.
  const int gain = NowWinStreakConfig().Score;
  m_Score += gain;
  // Each round takes the cost of the present level before moving up. At level 1, which takes 3
  // points, a score of 2 and a gain of 2 make 4, which leaves level 2 with 1 point. A large gain
  // can pass several levels.
  while (m_Score >= NowBadgeConfig().LevelUpScore) {
    m_Score -= NowBadgeConfig().LevelUpScore;
    SetLevel(SaturatingAdd(m_Level, 1));
  }
  SetNextFormulaCount(false, formulaCount);
  // A win withdraws the offer to restore an earlier streak.
  m_LastWinStreakLevel = 0;
  SetWinStreakLevel(SaturatingAdd(m_WinStreakLevel, 1));
  return gain;
}

void BattleSeasonData::KeepWinStreak() {
  // Clearing the offer while reading it means a streak is restored only once. The board size drawn
  // after the loss stays as it is.
  if (m_LastWinStreakLevel > 0) SetWinStreakLevel(std::exchange(m_LastWinStreakLevel, 0));
}

}  // namespace sumweave
