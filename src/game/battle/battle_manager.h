#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/singleton.h"
#include "engine/core/log.h"
#include "game/battle/battle_season_data.h"

namespace sumweave {

// The battles of all seasons in figures. Times are seconds, and 0 while there is no win.
struct BattleStatistics {
  int highestLevel = 0;
  int longestWinStreak = 0;
  int gameCount = 0;
  int winCount = 0;
  std::string winRatio;  // "33%"
  int fastTime = 0;
  int averageTime = 0;
};

// Keeps the monthly battle seasons and books every battle into the current one.
class BattleManager : public Singleton<BattleManager> {
 public:
  using Seasons = std::vector<std::shared_ptr<BattleSeasonData>>;
  static constexpr bool LogEnable = true;

  template <class... Args>
  static void ShowLog(fmt::format_string<Args...> format, Args&&... args) {
    if (LogEnable) LogInfo("BattleLog: {}", fmt::format(format, std::forward<Args>(args)...));
  }

  static std::string GetSaveKey(int id);
  // The season stored under that id, or null.
  static std::shared_ptr<BattleSeasonData> GetData(int id);
  static void SaveData(const BattleSeasonData& seasonData);

  // Null only to what this manager's own set-up calls.
  const std::shared_ptr<BattleSeasonData>& NowSeasonData() const { return m_NowSeasonData; }
  // Newest first.
  Seasons GetSeasonList() const { return {m_SeasonDataList.rbegin(), m_SeasonDataList.rend()}; }
  BattleStatistics GetAnalyticData() const;
  float GetWinRatio() const;
  BattleLevelRequest GetNextLevelData() const;

  // Parks a running battle in the stored season, from the moment its board is set up, so that a battle ended
  // by a kill or a crash is booked as lost at the next launch. In memory it goes on running until it is
  // booked.
  void GamePause(const std::shared_ptr<LevelRecord>& levelRecord);
  // Takes a parked battle out of the stored season; null when there is none.
  std::shared_ptr<LevelRecord> GameResume();
  // Books a finished battle. `formulaCount` is the size of a board that was won.
  void GameOver(const std::shared_ptr<LevelRecord>& record, int formulaCount);
  // Restores the streak that was lost in `seasonData`, also when a new season has begun since.
  void KeepWinStreak(BattleSeasonData& seasonData);

  // Begins a new season when the month has changed. `UpdateDate` waits until no game is on screen.
  void UpdateDate();
  void UpdateSeason();
  void CreateNewSeason(DateTime monthDate);

 private:
  void OnInit() override;
  void BeginSeason(std::shared_ptr<BattleSeasonData> season);
  WinLostNum GetWinLostNum() const;

  Seasons m_SeasonDataList;
  std::shared_ptr<BattleSeasonData> m_NowSeasonData;  // the last of the list
};

}  // namespace sumweave
