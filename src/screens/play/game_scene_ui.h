#pragma once

#include <memory>
#include <optional>

#include "common/date_time.h"
#include "common/timer.h"
#include "game/frame/scene_ui_base.h"
#include "puzzle/game_mode.h"

namespace sumweave {

class AppraisalUI;
class BoardRegion;
class Button;
class ButtonTouchEffect;
class CoinRewardUI;
class CurrencyNumUI;
class GameBattleUI;
class History;
class Label;
class LevelRecord;
class MessageUI;
class PropRegion;
class SuccessUI;
struct GameLayout;

// The screen on which every level of every mode is played. It wires the board, the bars, the battle display
// and the closing pages together, and takes a level from its set-up through play to its end.
class GameSceneUI : public SceneUIBase {
 public:
  void InitUI() override;
  void ShowUI() override;
  void OnShowOver() override;
  void HideUI() override;
  void Destroy() override;

  // Set by the template.
  Node* m_TitleContent = nullptr;
  Node* m_BoardContent = nullptr;
  Node* m_ResumeContent = nullptr;
  Node* m_NumContent = nullptr;
  Node* m_PropContent = nullptr;
  Node* m_BannerContent = nullptr;
  Node* m_BannerMaskRect = nullptr;
  ButtonTouchEffect* m_BackBtn = nullptr;
  ButtonTouchEffect* m_RestartBtn = nullptr;
  Label* m_TitleText = nullptr;
  CurrencyNumUI* m_CurrencyNumUI = nullptr;
  Node* m_CompleteParticle = nullptr;
  Node* m_ZCheatObj = nullptr;
  Label* m_ZLevelDataText = nullptr;
  ButtonTouchEffect* m_QuickSuccessBtn = nullptr;
  Node* m_QuickSuccessMaskObj = nullptr;
  MessageUI* m_MessageUI = nullptr;
  Button* m_ResumeBtn = nullptr;
  CoinRewardUI* m_CoinRewardUI = nullptr;
  AppraisalUI* m_AppraisalUI = nullptr;
  PropRegion* m_PropRegion = nullptr;
  BoardRegion* m_BoardRegion = nullptr;
  SuccessUI* m_SuccessUI = nullptr;
  GameBattleUI* m_GameBattleUI = nullptr;

 private:
  // Setting up and leaving: game_scene_ui.cpp

  void AdapterUI(const GameLayout& layout);
  // False when the level yields no board, in which case the screen is on its way out.
  bool SetData();
  void UpdateTitleUI();
  void ClearLevel();
  void ShowGameStartInter();
  void GameStart();
  // Forgets every reason for a pause.
  void InitPauseState();
  void GameRestart();
  void BackToHome();
  bool IsBattle() const { return m_GameMode == GameMode::Battle; }
  // Like a member function bound to this screen.
  template <class Method>
  auto Bind(Method method) {
    return std::bind_front(method, this);
  }

  // During play: game_scene_ui_play.cpp

  void OnUpdate(float deltaTime) override;
  double IdleSeconds() const override;
  void OnPause(bool isPause) override;

  void OnStep(float delayTime);
  void OnInVaild(float delayTime);
  // Counts a wrong put, and offers the hint to a player who keeps going wrong.
  void TriggerTipHint();
  void UpdateHealthUI();
  void SetHasDialog(bool hasDialog);
  void UpdatePauseState();
  void UpdateBattleTime(bool focus);

  void StartTipTimer();
  void PlayTipHint();
  void StopTipHint();
  void ShowBanner();
  void RecordGameTime();
  // Books play from now on; without `isForce`, only if no time has been taken yet.
  void InitGameTime(bool isForce);
  // Books the time played, and takes the banner and the tip away.
  void StopPlay();

  // A button's handler that does nothing unless the board can be operated.
  Action WhenOperable(Action handler);
  void OnClickBackBtn();
  void OnClickRestartBtn();
  void OnClickTimerBtn();
  void OnClickResumeBtn();
  void OnClickFreeCoinsBtn();
  bool CanUseHintProp() const;
  void OnClickQuickSuccessBtn();
  Routine DOQuickSuccess();

  // The end of a level: game_scene_ui_ending.cpp

  // `result` is a GameResult.
  void GameOver(bool isSuccess, int result);
  // `isSuccess` is the opponent's.
  void BattleEnemyOver(bool isSuccess);
  void OnSuccessOver();
  void ShowRewards();
  void DOComplete();
  void TryShowNoAds(bool hasAds);
  void DoCompleteAni();
  void PlayCompleteAni();
  void BattleOver();
  void ShowFailureUI();
  void DailyRevive(bool isVideo);

  GameMode m_GameMode = GameMode::Main;
  std::shared_ptr<History> m_History;
  std::shared_ptr<LevelRecord> m_Record;
  // Owns all that the level on screen waits for, so that none of it reaches the next.
  std::optional<Object> m_Level;
  Timer* m_TipTimer = nullptr;
  Timer* m_BannerTimer = nullptr;
  int m_TipInvaildNum = 0;  // wrong puts since the last correct one, or the last tip
  bool m_HasDialog = false;
  bool m_HasFocus = true;
  bool m_IsUserPause = false;
  double m_LastTime = 0;                        // the game time up to which play has been booked
  std::optional<DateTime> m_LastLoseFocusTime;  // while a battle goes on without the player
};

}  // namespace sumweave
