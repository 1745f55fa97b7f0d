#pragma once

#include <memory>
#include <vector>

#include "common/event_manager.h"
#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class BadgeUIAni;
class BattleSeasonData;
class ButtonTouchEffect;
class DailyTaskBtn;
class Image;
class Label;
class Slider;
class SuccessTitleUI;
class WinStreakItem;
class WinStreakLevelUI;
struct BadgeConfig;
struct DayTaskData;

// The last page of a battle. Before its buttons work it runs the battle's aftermath, each step starting the
// next: its entrance, the level bar, the leaderboard, a new season, the streak and the daily tasks.
class BattleOverUI : public Component {
 public:
  void Init(float titleSpacing);
  // At the start of every battle, with the season before it.
  void SetData(const std::shared_ptr<BattleSeasonData>& seasonData);
  void Show(bool isSuccess);
  void Hide();

  // Set by the template.
  Node* m_TitleContent = nullptr;  // also its fade
  ButtonTouchEffect* m_BackBtn = nullptr;
  SuccessTitleUI* m_SuccessTitleUI = nullptr;
  BadgeUIAni* m_BadgeUIAni = nullptr;
  Node* m_LevelProgressRect = nullptr;  // also its fade
  Slider* m_LevelProgressSlider = nullptr;
  Label* m_LevelProgressText = nullptr;
  Label* m_TargetLevelText = nullptr;
  Node* m_MessageRect = nullptr;  // also its fade
  Label* m_WinNumText = nullptr;
  Label* m_LostNumText = nullptr;
  DailyTaskBtn* m_DailyTaskBtn = nullptr;
  Node* m_WinStreakRect = nullptr;  // also its fade
  Node* m_WinStreakParent = nullptr;
  ButtonTouchEffect* m_WinStreakTipBtn = nullptr;
  WinStreakLevelUI* m_WSLevelUI = nullptr;
  Node* m_StartBtnCG = nullptr;
  ButtonTouchEffect* m_StartBtn = nullptr;
  Node* m_StartBGRect = nullptr;
  Node* m_StartTextRect = nullptr;
  Image* m_StartHeartImage = nullptr;
  Label* m_HeartSpendText = nullptr;
  Node* m_HomeBtnCG = nullptr;
  ButtonTouchEffect* m_HomeBtn = nullptr;
  Node* m_HomeRect = nullptr;

 private:
  void OnStart() override;
  void OnDisable() override;

  void PlayOverAni();
  void PlayProgressAni();
  void PlayProgressSound(float totalTime);
  void PlayRankChangeAni();
  void OnRankChangeOver();
  void PlayWinStreakAni();
  void PlayDailyTaskAni();
  void OnDayTaskDoneOver();
  void PlayLoseWinStreakAni();
  void UpdateWinStreakUI();
  Tween PlayBtnAni(Node& group, Node& background, Node& label);
  void ShowProgress(int score, int levelUpScore);

  void OnClickBackBtn();
  void OnClickStartBtn();

  std::vector<WinStreakItem*> m_WinStreakList;
  int m_OldLevel = 0;
  const BadgeConfig* m_OldBadgeConfig = nullptr;
  int m_OldScore = 0;
  bool m_IsSuccess = false;
  std::shared_ptr<BattleSeasonData> m_SeasonData;
  std::shared_ptr<DayTaskData> m_DayTaskData;
  bool m_HasNewTaskDone = false;
  bool m_IsShowKeepWS = false;
  Sequence m_Ani;
};

}  // namespace sumweave
