#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "game/battle/badge_config.h"
#include "game/battle/win_streak_config.h"
#include "puzzle/records/all_battle_record.h"

namespace sumweave {

// What the choice of the next battle level goes by.
struct BattleLevelRequest {
  int gameCount = 0;          // battles played
  int formulaCount = 0;       // the equation lines wanted
  std::vector<int> usedList;  // the levels of the current run of wins, newest first
};

// One month of battles.
class BattleSeasonData {
 public:
  // A season without a battle.
  BattleSeasonData(int id, DateTime monthDate);
  BattleSeasonData(int id, DateTime monthDate, int level, int score, int winStreakLevel,
                   int maxWinStreakLevel, int nextFormulaCount, AllBattleRecord allRecord);
  // The season that `ToString` wrote, or null.
  static std::shared_ptr<BattleSeasonData> GetData(std::string_view selfString);
  std::string ToString() const;

  int ID() const { return m_ID; }
  // The first of the month.
  DateTime Date() const { return m_Date; }
  DateTime GetEndDate() const { return m_Date.AddMonths(1); }
  int Level() const { return m_Level; }
  // The points gathered inside the level.
  int Score() const { return m_Score; }
  int WinStreakLevel() const { return m_WinStreakLevel; }
  int MaxWinStreakLevel() const { return m_MaxWinStreakLevel; }
  // The streak that the last loss broke, while it can still be restored. It is not stored.
  int LastWinStreakLevel() const { return m_LastWinStreakLevel; }
  int NextFormulaCount() const { return m_NextFormulaCount; }
  const AllBattleRecord& AllRecord() const { return m_AllRecord; }
  const BadgeConfig& NowBadgeConfig() const { return BadgeConfig::GetLevelConfig(m_Level); }
  const WinStreakConfig& NowWinStreakConfig() const { return WinStreakConfig::GetConfig(m_WinStreakLevel); }
  // Its `gameCount` covers this season only.
  BattleLevelRequest GetNextLevelData() const;

  void SetLevel(int level);
  void SetWinStreakLevel(int level);
  // Takes over the streak of the season before, and the offer to restore one.
  void SetLastSeasonData(int wsLevel, int lastWsLevel);
  // Draws a size to start from, or else one a little larger than `formulaCount`.
  void SetNextFormulaCount(bool isInit, int formulaCount);

  void GamePause(const std::shared_ptr<LevelRecord>& record) { m_AllRecord.GamePause(record); }
  std::shared_ptr<LevelRecord> GameResume() { return m_AllRecord.GameResume(); }
  // Books a finished battle of `formulaCount` lines and returns the points it gained.
  int GameOver(const std::shared_ptr<LevelRecord>& record, int formulaCount);
  // Restores the streak that the last loss broke.
  void KeepWinStreak();

 private:
  int m_ID;
  DateTime m_Date;
  int m_Level = 1;
  int m_Score = 0;
  int m_WinStreakLevel = 0;
  int m_MaxWinStreakLevel = 0;
  int m_LastWinStreakLevel = 0;
  int m_NextFormulaCount = 0;
  AllBattleRecord m_AllRecord;
};

}  // namespace sumweave
