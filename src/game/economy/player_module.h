#pragma once

#include <memory>
#include <string_view>

#include "common/date_time.h"
#include "common/singleton.h"
#include "game/frame/home_bar_type.h"
#include "puzzle/game_mode.h"

namespace sumweave {

struct DailyDayData;

// How the player came into a level. Only analytics reads these codes.
namespace EnterCode {
inline constexpr int kNewFromHome = 1;
inline constexpr int kNextLevel = 2;
inline constexpr int kRestart = 3;
inline constexpr int kContinue = 4;
inline constexpr int kDailyRetry = 5;
inline constexpr int kDailyFromCard = 6;
inline constexpr int kDailyFromCalendar = 7;
inline constexpr int kBattleFromTab = 8;
inline constexpr int kBattleAgain = 9;
inline constexpr int kBattleKeptStreak = 10;
}  // namespace EnterCode

// The player's lifetime counters and what they unlock, and the only way into a level and back to Home.
class PlayerModule : public Singleton<PlayerModule> {
 public:
  // The stages in which a newly opened mode is announced. Stored by value.
  enum UnlockTip { kNoTip, kJustUnlocked, kDialogShown, kTabTipShown };

  static bool HasGuided();
  static void SetHasGuided(bool hasGuided);
  // The one-time tip for a wrong put has been shown.
  static bool HasFirstInvaild();
  static void SetHasFirstInvaild(bool hasShown);
  // Games started.
  static int NewGameNum();
  static void SetNewGameNum(int num);
  // Levels completed, in all modes and in the main ones.
  static int TotalCompleteNum();
  static void SetTotalCompleteNum(int num);
  static int MainCompleteNum();
  static void SetMainCompleteNum(int num);
  // Seconds of play.
  static float GameTime();
  static void SetGameTime(float seconds);
  // Puts in the main modes since they were last reported.
  static int DragOperateNum();
  static void SetDragOperateNum(int num);
  static int ClickOperateNum();
  static void SetClickOperateNum(int num);

  // Counts a started game and returns the new count.
  static int EnterNewGame();
  static void RecordGameTime(float time);

  static bool IsChallengeUnlocked();
  static bool IsDailyTaskUnlocked();
  static bool IsCommonRankUnlocked();
  static bool IsBattleUnlocked();

  // `modeKey` is the name of the `GameMode`: "Daily" or "Battle".
  static int GetUnlockTipValue(std::string_view modeKey);
  static void SetUnlockTipValue(std::string_view modeKey, int value);
  static DateTime GetNewModeLastDate(std::string_view modeKey);
  static void SetNewModeLastDate(std::string_view modeKey, DateTime date);
  // `isDialog` asks about the Home tab's unlock dialog rather than the tip inside the mode's own tab.
  static bool CanShowUnlockTip(std::string_view modeKey, bool isDialog);
  static void ShowUnlockTip(std::string_view modeKey, bool isDialog);
  // Once its tip has been shown, a mode has a red point every day until it is played.
  static bool HasModeRedPoint(std::string_view modeKey);
  // Clears the red point for today.
  static void SetModeRedPoint(std::string_view modeKey);

  // Counts a completed level of the current mode.
  void GameComplete();
  void DoOperate(bool isDrag);
  void AnalyticOperateWay(int completeNum);

  // `enterGameType` is an `EnterCode`.
  void EnterLevel(int modeType, int enterGameType);
  void EnterDailyLevel(std::shared_ptr<DailyDayData> dayData, int enterGameType);
  void EnterBattleLevel(int enterGameType);
  void RestartLevel(int enterGameType);
  void EnterGame(bool isRestart);
  void EnterHome(HomeBarType homeType);

  // The tab that Home opens on. Any but the daily tab forgets `NowDayData`.
  HomeBarType HomeType() const { return m_HomeType; }
  void SetHomeType(HomeBarType homeType);
  GameMode CurrentMode() const { return m_CurrentMode; }
  void SetCurrentMode(GameMode mode) { m_CurrentMode = mode; }
  int EnterGameType() const { return m_EnterGameType; }
  void SetEnterGameType(int enterGameType) { m_EnterGameType = enterGameType; }
  // The calendar day being played, or null. It outlasts the game, so that the calendar can preselect it.
  const std::shared_ptr<DailyDayData>& NowDayData() const { return m_NowDayData; }
  void SetNowDayData(std::shared_ptr<DailyDayData> dayData) { m_NowDayData = std::move(dayData); }

  // The mode reported with an ad: 1 daily, 2 battle, otherwise 0.
  int GetVideoMode() const;

 private:
  void EnterMode(GameMode mode, int modeType, std::shared_ptr<DailyDayData> dayData, int enterGameType);

  HomeBarType m_HomeType = HomeBarType::Home;
  GameMode m_CurrentMode = GameMode::Main;
  int m_EnterGameType = 0;
  std::shared_ptr<DailyDayData> m_NowDayData;
};

}  // namespace sumweave
