/*
 * Brings games to their end: wins, failures, abandoned battles and exits are entered in the books
 * and reported to analytics. `GameComplete` and `GameFailure` look up the held game by the board's
 * mode and turn back when it is missing or already settled. A lost battle is closed through
 * `BattleFailure`, while a failed daily challenge keeps its record open so that `DailyRevive` can
 * carry on with it.
 */
#include "common/forward_timer.h"
#include "common/saturating.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/board/history.h"
#include "puzzle/difficulty/dda_manager.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

int GetFormulaCount(const History& history) { return static_cast<int>(history.LineDic().size()); }

// A failed daily challenge is not settled: it may be revived.
bool IsSettled(const LevelRecord& record) {
  return record.State == LevelState::Success ||
         (record.State == LevelState::Failure && record.ModeType == GameConst::BattleModeType);
}

}  // namespace

void LevelManager::GameComplete(const History& history, int result) {
  const int modeType = history.ModeType();
  const HeldGame game = GetGame(modeType);
  if (!game || IsSettled(*game.record)) return;
  const bool isMainMode = GameConst::IsMainMode(modeType);

  m_Timer->Stop();
  RecordWin(game);
  PlayerModule::Instance().GameComplete();
  RewardCenter::GainSuccessReward(GetFormulaCount(history));
  if (isMainMode) RewardCenter::GainClassicWinReward(history.LevelType());
  DailyTaskManager::Instance().GameOver(history, true);
  GameEnd(result);
  AnalyticTools::LevelComplete();
  if (isMainMode) DDAManager::Instance().UpdateLevel(history, *game.record);
  // Removes only the saved board. The game stays held, so `IsSettled` can still turn away a
  // repeated report.
  ClearHistoryData(modeType);
}

void LevelManager::RecordWin(const HeldGame& game) {
  const int modeType = game.history->ModeType();
  if (modeType == GameConst::BattleModeType) {
    game.record->SetState(LevelState::Success);
    BattleManager::Instance().GameOver(game.record, GetFormulaCount(*game.history));
  } else if (modeType == GameConst::DailyModeType) {
    // Without day data the challenge manager is not told, but the win is still entered in the
    // daily records and saved.
    if (const auto day = PlayerModule::Instance().NowDayData())
      DailyChallengeManager::Instance().LevelComplete(*day);
    m_AllDailyRecord.LevelComplete(GetDailyGameRecord());
    SaveDailyRecords();
  } else {
    // Winning level 41 makes 42 the next one; at the top of the integer range the number stays put
    // instead of wrapping.
    m_CurrentLevelDic.Set(modeType, SaturatingAdd(GetCurrentLevel(modeType), 1));
    SaveCurrentLevel();
    // `at` throws for an unknown key, so a main-mode board must carry a level type that has a list
    // here.
    LevelTypeRecord& records = m_LevelRecordDic.at(game.history->LevelType());
    records.LevelComplete(game.record);
    SaveLevelRecords(records);
  }
}

void LevelManager::GameFailure(const History& history, int result) {
  const HeldGame game = GetGame(history.ModeType());
  if (!game || IsSettled(*game.record)) return;
  if (history.ModeType() == GameConst::BattleModeType) {
    BattleFailure(game.record, result);
    // `BattleFailure` has already sent the end event, so only the daily tasks and the level count
    // are left.
    DailyTaskManager::Instance().GameOver(history, false);
    AnalyticTools::LevelComplete();
  } else {
    // Paused, not stopped, because `DailyRevive` resumes it. A challenge that fails again after a
    // revive sends another end event.
    m_Timer->Pause();
    GameEnd(result);
  }
}

void LevelManager::BattleFailure(const std::shared_ptr<LevelRecord>& levelRecord, int result) {
  // An abandoned battle is booked whenever the battle manager starts, which may be during another game.
  const bool isCurrentGame = GetNowHistoryRecord().record == levelRecord;
  if (isCurrentGame) m_Timer->Stop();
  levelRecord->SetState(LevelState::Failure);
  // A lost battle is credited with 0 formulas, where a win passes the number of lines on the
  // board.
  BattleManager::Instance().GameOver(levelRecord, 0);
  // `GameEnd` describes the current mode's game, so for any other record it would report the wrong
  // one.
  if (isCurrentGame) GameEnd(result);
}

void LevelManager::GameExit(const History& history, bool isFromOver) {
  m_Timer->Stop();
  // The game is already over, so it is dropped without another save or end event.
  if (isFromOver) return ClearHistory(history.ModeType());
  SaveRecord();
  // `BattleFailure` reports `kLeft` itself; falling through would send it twice.
  if (history.ModeType() == GameConst::BattleModeType) return GameFailure(history, GameResult::kLeft);
  GameEnd(GameResult::kLeft);
}

void LevelManager::TriggerInVaild() {
  const auto record = GetDailyGameRecord();
  if (!record) return;
  record->Error();
  SaveDailyRecords();
}

int LevelManager::GetErrorRemain() const {
  const auto record = GetDailyGameRecord();
  return record ? record->GetErrorRemain() : 0;
}

void LevelManager::DailyRevive(bool isVideo) {
  const auto record = GetDailyGameRecord();
  if (!record) return;
  m_Timer->Resume();
  record->Revive();
  SaveDailyRecords();
  // Comes after `Revive`, so the event shows the record as the revive left it.
  ReviveUse(isVideo);
}

}  // namespace sumweave
