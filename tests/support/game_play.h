/*
 * Drives the game's managers directly. StartManagers comes first; then Enter or EnterDay selects a
 * mode and sets up its game, Win or a reported failure ends it, and Leave goes back home. The
 * HeldGame returned on entry is handed to the later steps, which pass its history to LevelManager.
 * The managers are shared instances, so coins, hints and progress carry over from one game to the
 * next.
 */
#pragma once

#include "game/battle/battle_manager.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/time_center.h"
#include "game/levels/level_manager.h"
#include "game/rank/rank_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"

// Plays the game without its screens, making the calls that they would make.
namespace sumweave::GamePlay {

// What the player holds.
inline int Coins() { return ConsumableManager::Instance().GetCurrencyNum(CurrencyType::Coin); }
inline int Hints() { return ConsumableManager::Instance().GetPropNum(PropType::Hint); }
inline int Tickets() { return ConsumableManager::Instance().GetHeartNum(HeartType::Ticket); }

// Several calls drop the instance they get: they are made only to bring that manager up, in this
// order.
inline void StartManagers() {
  TimeCenter::Instance();
  LevelManager::Instance().InitLevelData();
  ConsumableManager::Instance();
  DailyChallengeManager::Instance();
  BattleManager::Instance();
  RankManager::Instance();
  DailyTaskManager::Instance();
}

// Sets up the game of the mode that has just been entered, and starts its timer.
inline HeldGame SetUpGame() {
  // GetNowHistory takes no mode, so PlayerModule must have entered one before this.
  const HeldGame game = LevelManager::Instance().GetNowHistory();
  LevelManager::Instance().GameStart(nullptr);
  return game;
}

// Plays any day of the daily challenge, while Enter goes to today's.
inline HeldGame EnterDay(std::shared_ptr<DailyDayData> day) {
  PlayerModule::Instance().EnterDailyLevel(std::move(day), EnterCode::kDailyFromCalendar);
  return SetUpGame();
}

// The daily challenge is today's.
inline HeldGame Enter(int modeType) {
  if (modeType == GameConst::DailyModeType)
    return EnterDay(DailyChallengeManager::Instance().GetTodayData().dayData);
  if (modeType == GameConst::BattleModeType) {
    PlayerModule::Instance().EnterBattleLevel(EnterCode::kBattleFromTab);
  } else {
    // All modes but the daily challenge and the battle go this way.
    PlayerModule::Instance().EnterLevel(modeType, EnterCode::kNewFromHome);
  }
  return SetUpGame();
}

// The loop body is empty because Hint itself makes the progress. It ends when the puzzle is solved
// or when Hint has nothing more to give.
inline void Solve(History& history) {
  while (!history.IsSuccess() && !history.Hint().empty()) continue;
}

// Solves before reporting, so that GameComplete is handed the history with the hints played.
inline void Win(const HeldGame& game) {
  Solve(*game.history);
  LevelManager::Instance().GameComplete(*game.history, GameResult::kWon);
}

// Both helpers below pass true for `isOver`, having reported a result first.
inline void Leave(const HeldGame& game, bool isOver) {
  LevelManager::Instance().GameExit(*game.history, isOver);
  PlayerModule::Instance().EnterHome(HomeBarType::Home);
}

inline HeldGame PlayAndWin(int modeType) {
  const HeldGame game = Enter(modeType);
  Win(game);
  Leave(game, true);
  return game;
}

// No moves are made: the loss is reported straight away, with the opponent finishing first.
inline HeldGame PlayAndLoseBattle() {
  const HeldGame game = Enter(GameConst::BattleModeType);
  LevelManager::Instance().GameFailure(*game.history, GameResult::kOpponentFirst);
  Leave(game, true);
  return game;
}

}  // namespace sumweave::GamePlay
