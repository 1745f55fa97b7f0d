#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "puzzle/game_mode.h"

namespace sumweave {

class ButtonTouchEffect;
class CompleteDailyTaskUI;
class History;
class Label;
class LevelRecord;
class SuccessTitleUI;

// The page that closes a won level. It strings together what may follow a win: the change of rank, a new
// season, the progress of the daily tasks with their reward, and the rate prompt.
class SuccessUI : public Component {
 public:
  void Init(float titleSpacing);
  void Show(GameMode gameMode, const History& history, const LevelRecord& record);
  // Also drops whatever the page was still going to do.
  void Hide();
  void SetData() { Hide(); }

  // Set by the template.
  Node* m_TitleContent = nullptr;
  ButtonTouchEffect* m_BackBtn = nullptr;
  SuccessTitleUI* m_SuccessTitleUI = nullptr;
  Node* m_ConfettiObj = nullptr;
  Node* m_MidCG = nullptr;
  Node* m_MessageRect = nullptr;
  Label* m_TimerText = nullptr;
  Label* m_LevelTypeText = nullptr;
  CompleteDailyTaskUI* m_TaskUI = nullptr;
  ButtonTouchEffect* m_NextBtn = nullptr;
  Node* m_NextBGRect = nullptr;
  Node* m_NextTextRect = nullptr;
  Label* m_NextText = nullptr;

 private:
  void OnStart() override;
  void OnDisable() override;

  void DoSuccessAni();
  void OnRankChangeOver();
  void PlaySuccessAni();
  void PlayTaskProgressAni();
  void OnDayTaskDoneOver();
  bool JumpTaskAni();
  void OnClickBackBtn();
  void OnClickNextBtn();
  void BackToHome();

  GameMode m_GameMode = GameMode::Main;
  int m_ModeType = 0;
  bool m_HasNewTaskDone = false;
  Sequence m_SuccessAni;
  Sequence m_TaskAni;
};

// Adds the page, hidden, filling `parent`.
SuccessUI& BuildSuccessUI(Node& parent);

}  // namespace sumweave
