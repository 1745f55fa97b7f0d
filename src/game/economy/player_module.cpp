/*
 * Stores the player's counters and unlock stages in player prefs and steers the way into games and
 * back to Home. The static methods work directly on the prefs, while the current mode, tab,
 * calendar day and enter code live in memory. The methods that enter a level record that state in
 * EnterMode and then go through EnterGame, which loads the scene or restarts in place.
 * GameComplete raises the counters and, at certain totals, starts the announcement of a mode that
 * ShowUnlockTip later moves on.
 */
#include "game/economy/player_module.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "common/saturating.h"
#include "game/daily/daily_task_manager.h"
#include "game/frame/scene_controller.h"
#include "game/frame/time_center.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

namespace Const {
// These keys name values already saved on the device, so changing even an odd spelling would lose
// touch with what is stored.
constexpr char HasGuided[] = "HasGuided";
constexpr char HasFirstInvaild[] = "HasFirstInvaild";
constexpr char NewGameNum[] = "NewGameNum1";
constexpr char TotalCompleteNum[] = "TotalCompleteNum";
constexpr char MainCompleteNum[] = "MainCompleteNum1";
constexpr char GameTime[] = "GameTime";
constexpr char DragOperateNum[] = "DragOperateNum";
constexpr char ClickOperateNum[] = "ClickOperateNum";
// The mode's name fills the gap, as in "UnlockTipValue_Daily", so each mode has its own stage and
// date.
constexpr char UnlockTipValue[] = "UnlockTipValue_{}";
constexpr char NewModeLastDate[] = "NewModeLastDate_{}";
}  // namespace Const

// The way the player puts tiles is reported after every so many main levels.
constexpr int kOperateReportInterval = 5;

// A negative stored count reads as 0.
int GetCount(std::string_view key) { return std::max(PlayerPrefsUtil::GetInt(key), 0); }

int Increment(std::string_view key) {
  // At the top of int's range the count stays put instead of wrapping to a negative number, which
  // would read as 0 and lock the features again.
  const int count = SaturatingAdd(GetCount(key), 1);
  PlayerPrefsUtil::SetInt(key, count);
  return count;
}

}  // namespace

bool PlayerModule::HasGuided() { return PlayerPrefsUtil::GetBool(Const::HasGuided); }
void PlayerModule::SetHasGuided(bool hasGuided) { PlayerPrefsUtil::SetBool(Const::HasGuided, hasGuided); }
bool PlayerModule::HasFirstInvaild() { return PlayerPrefsUtil::GetBool(Const::HasFirstInvaild); }
void PlayerModule::SetHasFirstInvaild(bool hasShown) {
  PlayerPrefsUtil::SetBool(Const::HasFirstInvaild, hasShown);
}
int PlayerModule::NewGameNum() { return GetCount(Const::NewGameNum); }
void PlayerModule::SetNewGameNum(int num) { PlayerPrefsUtil::SetInt(Const::NewGameNum, num); }
int PlayerModule::TotalCompleteNum() { return GetCount(Const::TotalCompleteNum); }
void PlayerModule::SetTotalCompleteNum(int num) { PlayerPrefsUtil::SetInt(Const::TotalCompleteNum, num); }
int PlayerModule::MainCompleteNum() { return GetCount(Const::MainCompleteNum); }
void PlayerModule::SetMainCompleteNum(int num) { PlayerPrefsUtil::SetInt(Const::MainCompleteNum, num); }
float PlayerModule::GameTime() { return PlayerPrefsUtil::GetFloat(Const::GameTime); }
void PlayerModule::SetGameTime(float seconds) { PlayerPrefsUtil::SetFloat(Const::GameTime, seconds); }
int PlayerModule::DragOperateNum() { return GetCount(Const::DragOperateNum); }
void PlayerModule::SetDragOperateNum(int num) { PlayerPrefsUtil::SetInt(Const::DragOperateNum, num); }
int PlayerModule::ClickOperateNum() { return GetCount(Const::ClickOperateNum); }
void PlayerModule::SetClickOperateNum(int num) { PlayerPrefsUtil::SetInt(Const::ClickOperateNum, num); }

int PlayerModule::EnterNewGame() { return Increment(Const::NewGameNum); }

void PlayerModule::RecordGameTime(float time) {
  // Zero, negative and NaN times all fail this test, so the total cannot shrink or be spoilt.
  if (time > 0) SetGameTime(GameTime() + time);
}

bool PlayerModule::IsChallengeUnlocked() {
  // The unlocks are derived from the total on each call and not stored, so SetTotalCompleteNum can
  // also lock a feature again.
  return TotalCompleteNum() >= GameConst::UnlockChallengeCompleteNum;
}
bool PlayerModule::IsDailyTaskUnlocked() {
  return TotalCompleteNum() >= GameConst::UnlockDailyTaskCompleteNum;
}
bool PlayerModule::IsCommonRankUnlocked() {
  return TotalCompleteNum() >= GameConst::UnlockCommonRankCompleteNum;
}
bool PlayerModule::IsBattleUnlocked() { return TotalCompleteNum() >= GameConst::UnlockBattleCompleteNum; }

int PlayerModule::GetUnlockTipValue(std::string_view modeKey) {
  return PlayerPrefsUtil::GetInt(fmt::format(Const::UnlockTipValue, modeKey));
}

void PlayerModule::SetUnlockTipValue(std::string_view modeKey, int value) {
  PlayerPrefsUtil::SetInt(fmt::format(Const::UnlockTipValue, modeKey), value);
}

DateTime PlayerModule::GetNewModeLastDate(std::string_view modeKey) {
  return PlayerPrefsUtil::GetDateTime(fmt::format(Const::NewModeLastDate, modeKey));
}

void PlayerModule::SetNewModeLastDate(std::string_view modeKey, DateTime date) {
  PlayerPrefsUtil::SetDateTime(fmt::format(Const::NewModeLastDate, modeKey), date);
}

bool PlayerModule::CanShowUnlockTip(std::string_view modeKey, bool isDialog) {
  const int tip = GetUnlockTipValue(modeKey);
  // Right after the unlock both the dialog and the tab tip may show. Once the dialog has been
  // shown just the tab tip remains, and after the tab tip neither does, even if the dialog was
  // skipped.
  return tip == kJustUnlocked || (tip == kDialogShown && !isDialog);
}

void PlayerModule::ShowUnlockTip(std::string_view modeKey, bool isDialog) {
  // The stage has to be stored first, because SetModeRedPoint does nothing below kTabTipShown.
  // After the dialog it therefore returns early; after the tab tip it stamps today, so the first
  // red point appears tomorrow.
  SetUnlockTipValue(modeKey, isDialog ? kDialogShown : kTabTipShown);
  SetModeRedPoint(modeKey);
}

bool PlayerModule::HasModeRedPoint(std::string_view modeKey) {
  // The comparison is strict and by date: a mode stamped today has no point until the date
  // changes.
  return GetUnlockTipValue(modeKey) >= kTabTipShown &&
         TimeCenter::Instance().GetNowDate() > GetNewModeLastDate(modeKey);
}

void PlayerModule::SetModeRedPoint(std::string_view modeKey) {
  if (GetUnlockTipValue(modeKey) < kTabTipShown) return;
  // The date is stored before the event, so a listener that asks HasModeRedPoint gets the new
  // answer.
  SetNewModeLastDate(modeKey, TimeCenter::Instance().GetNowDate());
  EventManager::Instance().TriggerEvent(EventName::UpdateRedPoint_NewMode, modeKey);
}

void PlayerModule::GameComplete() {
  const int total = Increment(Const::TotalCompleteNum);
  // Relies on the mode of the game just finished, so this has to run before EnterHome sets the
  // mode back to Main.
  if (m_CurrentMode == GameMode::Main) {
    const int mainCount = Increment(Const::MainCompleteNum);
    // Reports at 5, 10, 15 and so on; the operate counters restart from 0 each time, so a report
    // covers the puts since the one before.
    if (mainCount % kOperateReportInterval == 0) AnalyticOperateWay(mainCount);
  }
  // Equality makes this happen as the total reaches the threshold. With >= each later game would
  // reset the stage and announce the mode again.
  if (total == GameConst::UnlockChallengeCompleteNum)
    SetUnlockTipValue(EnumName(GameMode::Daily), kJustUnlocked);
  if (total == GameConst::UnlockBattleCompleteNum)
    SetUnlockTipValue(EnumName(GameMode::Battle), kJustUnlocked);
}

void PlayerModule::DoOperate(bool isDrag) {
  if (m_CurrentMode == GameMode::Main) Increment(isDrag ? Const::DragOperateNum : Const::ClickOperateNum);
}

void PlayerModule::AnalyticOperateWay(int completeNum) {
  AnalyticTools::OperateWay(completeNum, ClickOperateNum(), DragOperateNum());
  // Cleared after the report, which still needs the old counts.
  SetClickOperateNum(0);
  SetDragOperateNum(0);
}

void PlayerModule::EnterLevel(int modeType, int enterGameType) {
  EnterMode(GameMode::Main, modeType, nullptr, enterGameType);
}

void PlayerModule::EnterDailyLevel(std::shared_ptr<DailyDayData> dayData, int enterGameType) {
  EnterMode(GameMode::Daily, GameConst::DailyModeType, std::move(dayData), enterGameType);
}

void PlayerModule::EnterBattleLevel(int enterGameType) {
  EnterMode(GameMode::Battle, GameConst::BattleModeType, nullptr, enterGameType);
}

void PlayerModule::EnterMode(GameMode mode, int modeType, std::shared_ptr<DailyDayData> dayData,
                             int enterGameType) {
  m_CurrentMode = mode;
  LevelManager::Instance().SetModeType(modeType);
  // A main or battle level passes null here, which drops the calendar day of an earlier daily
  // game.
  m_NowDayData = std::move(dayData);
  m_EnterGameType = enterGameType;
  // Playing the mode clears its point for today. Before the tab tip has been shown this changes
  // nothing.
  if (mode != GameMode::Main) SetModeRedPoint(EnumName(mode));
  // Comes last, since it may start the game at once and the state above has to be in place by
  // then.
  EnterGame(false);
}

void PlayerModule::RestartLevel(int enterGameType) {
  // Mode, mode type and calendar day stay as they are; a restart replaces just the enter code.
  m_EnterGameType = enterGameType;
  EnterGame(true);
}

void PlayerModule::EnterGame(bool isRestart) {
  auto& scenes = SceneController::Instance();
  // From another scene, loading Game is all that happens: neither `isRestart` nor the restart
  // event plays a part.
  if (scenes.CurrentScene() != GameScene::Game) return scenes.LoadScene(GameScene::Game);
  // The old history goes before the event, so that listeners do not start again from it.
  LevelManager::Instance().ClearHistory(isRestart);
  EventManager::Instance().TriggerEvent(EventName::GameRestart);
}

void PlayerModule::EnterHome(HomeBarType homeType) {
  m_CurrentMode = GameMode::Main;
  auto& scenes = SceneController::Instance();
  if (scenes.CurrentScene() == GameScene::Home) {
    // Already on Home, the event alone turns the page; m_HomeType and the task snapshot stay
    // untouched on this path.
    return EventManager::Instance().TriggerEvent(EventName::DOHomeFlipPage, homeType);
  }
  DailyTaskManager::Instance().UpdateCache();
  // Set before loading, because Home opens on this tab.
  SetHomeType(homeType);
  scenes.LoadScene(GameScene::Home);
}

void PlayerModule::SetHomeType(HomeBarType homeType) {
  m_HomeType = homeType;
  if (homeType != HomeBarType::Daily) m_NowDayData = nullptr;
}

// Modes and tabs are numbered alike.
int PlayerModule::GetVideoMode() const {
  const GameScene scene = SceneController::Instance().CurrentScene();
  // On Home the open tab decides instead, as EnterHome has already set the mode back to Main.
  if (scene == GameScene::Game) return static_cast<int>(m_CurrentMode);
  if (scene == GameScene::Home) return static_cast<int>(m_HomeType);
  return 0;
}

}  // namespace sumweave
