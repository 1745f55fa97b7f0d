#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "screens/home/mode_ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class DailyTaskBtn;
class HomeChallengeUI;
class Label;
class NoAdsBtn;

// The first tab of the Home scene: the two main modes at the player's level, today's challenge, and the ways
// to the profile, the trophies, the leaderboard, the settings, the day's tasks and the end of ads. It
// announces a newly opened mode, and in a test build it hides the way to the test dialog.
class HomeUI : public ModeUIBase {
 public:
  // Five taps, each within this of the last, open the test entrance.
  static constexpr int kTestTapNum = 5;
  static constexpr float kTestTapWindow = 1;

  void ShowUI() override;
  void HideUI() override;
  void OnShowOver() override;
  void FollowCover() override;
  void UpdateModeRedPoint() override;
  void Init(std::function<void()> challengeAction);

  // Set by the template.
  HomeChallengeUI* m_ChallengeUI = nullptr;
  ButtonTouchEffect* m_ProfileBtn = nullptr;
  ButtonTouchEffect* m_CollectionBtn = nullptr;
  ButtonTouchEffect* m_RankBtn = nullptr;
  ButtonTouchEffect* m_SettingBtn = nullptr;
  DailyTaskBtn* m_DailyTaskBtn = nullptr;
  NoAdsBtn* m_NoAdsBtn = nullptr;
  ButtonTouchEffect* m_RelaxModeBtn = nullptr;
  Label* m_RelaxLevelText = nullptr;
  ButtonTouchEffect* m_ExpertModeBtn = nullptr;
  Label* m_ExpertLevelText = nullptr;
  Node* m_TestBtnObj = nullptr;
  ButtonTouchEffect* m_TestBtn = nullptr;
  Node* m_TestModeObj = nullptr;

 private:
  void OnStart() override;

  void UpdateTestEntrance();
  void UpdateBtnState();
  void CheckShowModeGuide();
  void TryShowModeGuide(std::string_view modeKey);
  void ShowModeGuide(std::string_view modeKey);
  void EnterLevel(int modeType);

  void OnClickTestBtn();
  void OnClickProfileBtn();
  void OnClickCollectionBtn();
  void OnClickRankBtn();
  void OnClickSettingBtn();

  std::optional<Object> m_PendingGuide;  // owns the wait for the screen to be free of popups
  RoutineHandle m_TestTapWindow;
  int m_TouchNum = 0;
};

}  // namespace sumweave
