#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/insertion_map.h"
#include "common/singleton.h"
#include "game/levels/level_files.h"
#include "puzzle/records/all_daily_record.h"
#include "puzzle/records/level_type_record.h"

namespace sumweave {

class ForwardTimer;
class History;
struct DailyDayData;

// How a game ended, as analytics hears it.
namespace GameResult {
inline constexpr int kWon = 0;
inline constexpr int kLeft = 1;
inline constexpr int kOutOfMistakes = 2;
inline constexpr int kOpponentFirst = 3;
}  // namespace GameResult

// A board with its record, or neither. The record of a daily game is a `DailyRecord`.
struct HeldGame {
  explicit operator bool() const { return history != nullptr; }

  std::shared_ptr<History> history;
  std::shared_ptr<LevelRecord> record;
};

// Holds one game for each mode from its start to its end, times it, saves it, and settles it with the other
// managers. Every game but a battle outlasts the launch.
class LevelManager : public MonoSingleton<LevelManager> {
 public:
  // Reads the level files, once the bundles are in.
  void InitLevelData() { m_Files.Load(); }
  // The level string for the current main mode.
  std::string GetLevelConfig(int level) const { return m_Files.GetLevelConfig(m_NowModeType, level); }
  bool CheckHasLevel(int modeType, int level) const { return m_Files.CheckHasLevel(modeType, level); }
  // The next level of a main mode; 0 for any other.
  int GetCurrentLevel(int modeType) const { return m_CurrentLevelDic.GetOr(modeType, 0); }
  void SaveCurrentLevel() const;
  // Makes that mode and level the next to be played, if the file has it.
  bool JumpLevel(int modeType, int level);

  // 0 until a level is entered.
  int NowModeType() const { return m_NowModeType; }
  void SetModeType(int modeType) { m_NowModeType = modeType; }

  // Resumes the current mode's game or builds a new one, and reports its start. There is none when the
  // level's string yields no board.
  HeldGame GetNowHistory();
  // The current mode's game, if one is held.
  HeldGame GetNowHistoryRecord() const { return GetGame(m_NowModeType); }
  bool HasClassicHistory(int modeType) const;
  bool HasDailyHistory(const DailyDayData& dayData) const;

  static std::string GetHistoryKey(int modeType);
  // The mode's saved board, or null.
  static std::shared_ptr<History> GetHistory(int modeType);
  void SaveHistory() const;
  // Drops the mode's game and its saved board; `ClearHistoryData` only the latter.
  void ClearHistory(int modeType);
  static void ClearHistoryData(int modeType);
  // Makes way for the next game while the game screen is showing. A restarted main level keeps its blanks.
  void ClearHistory(bool isRestart);

  // Runs the play timer on from the record's time. `showAction` hears each whole second for as long as the
  // timer runs, so it must be guarded by its owner.
  void GameStart(std::function<void(int)> showAction);
  // Adds the seconds that a battle went on without the player.
  void Recover(float time);
  // A battle cannot be paused.
  void GamePause(bool isPause);
  // Counts a prop by its `ItemId`, and saves.
  void UseItem(int itemId);

  // Counts a wrong put against the daily challenge's lives.
  void TriggerInVaild();
  int GetErrorRemain() const;
  void DailyRevive(bool isVideo);

  // `result` is a `GameResult`. A game is settled only once, however often its end is reported.
  void GameComplete(const History& history, int result);
  // Only a battle is over by this; a daily challenge can still be revived.
  void GameFailure(const History& history, int result);
  // Also for a battle that an earlier launch abandoned.
  void BattleFailure(const std::shared_ptr<LevelRecord>& levelRecord, int result);
  // The player leaves the game screen. An unfinished game stays saved, except a battle, which is lost.
  void GameExit(const History& history, bool isFromOver);

  // Null for a type that no main mode has.
  const LevelTypeRecord* GetLevelTypeRecord(int levelType) const;
  const AllDailyRecord& GetDailyRecord() const { return m_AllDailyRecord; }
  // For a type that no main mode has, the daily challenge's.
  float GetWinRatio(int levelType) const;
  void ResetAnalyticData(int levelType);
  // Saves the list that holds the current game's record.
  void SaveRecord() const;
  static void SaveLevelRecords(const LevelTypeRecord& allRecord);
  void SaveDailyRecords() const;

  // Analytics about the held game; nothing is sent without one.
  void GameEnd(int result) const;
  void GamePause() const;
  void GameResume() const;
  void ReviveUse(bool isVideo) const;
  // Analytics that names the game on screen, if there is one.
  void GetCoin(int num, int from) const;
  void UseCoin(int num, int from) const;
  void GetItem(int itemId, int num, int from) const;
  void ShowAds(std::string_view placement, int adsMode) const;
  void PurchaseSuccess(const std::string& productId, const std::string& scene) const;

 private:
  void OnInit() override;
  void LoadCurrentLevels();
  void RestoreClassicGame(int modeType);
  void RestoreDailyGame();

  HeldGame GetGame(int modeType) const;
  HeldGame GetGameOnScreen() const;
  // The held daily game's record, or null.
  std::shared_ptr<DailyRecord> GetDailyGameRecord() const;
  LevelTypeRecord* FindRecords(int levelType);

  void PrepareClassicGame();
  void PrepareDailyGame();
  void PrepareBattleGame();
  void RestartClassicHistory();
  // Gives a main-mode board its record, holds and saves both, and tells whether that worked.
  bool BeginClassicGame(const std::shared_ptr<History>& history);
  void Hold(HeldGame game);
  // Enters a win in the books of its own mode.
  void RecordWin(const HeldGame& game);

  LevelFiles m_Files;
  InsertionMap<int, int> m_CurrentLevelDic;  // by main mode
  std::map<int, LevelTypeRecord> m_LevelRecordDic;
  AllDailyRecord m_AllDailyRecord;
  int m_NowModeType = 0;
  std::map<int, HeldGame> m_Games;  // by mode
  ForwardTimer* m_Timer = nullptr;
};

}  // namespace sumweave
