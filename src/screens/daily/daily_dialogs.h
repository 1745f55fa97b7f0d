#pragma once

#include <array>
#include <functional>

#include "engine/core/routine.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class StampUI;

// Announces that the daily challenge is open. Parameters, both optional: isOKAction, then a callback. With
// isOKAction only the start button runs the callback, at once; without, any way of closing runs it, after the
// dialog has gone.
class UnlockDailyDialog : public UIBase {
 public:
  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  std::array<StampUI*, 3> m_StampUIs{};
  Label* m_MessageText = nullptr;
  ButtonTouchEffect* m_StartBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;
  void OnClickStartBtn();

  bool m_IsOKAction = false;
  Action m_CloseAction;
};

// Asks whether to leave a daily-challenge level. Leaving raises "BackToHome".
class DailyExitDialog : public UIBase {
 public:
  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_CancelBtn = nullptr;
  ButtonTouchEffect* m_ConfirmBtn = nullptr;

 private:
  void OnCreate() override;
};

// A daily-challenge level is lost: revive it for coins or for a video, or start it over. Parameters: the
// callback that revives, told whether a video paid for it.
class DailyFailureDialog : public UIBase {
 public:
  // Set by the template.
  ButtonTouchEffect* m_CoinReviveBtn = nullptr;
  Label* m_CoinReviveText = nullptr;
  ButtonTouchEffect* m_RestartBtn = nullptr;
  ButtonTouchEffect* m_VideoReviveBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;
  void OnClickCoinReviveBtn();
  void OnClickVideoReviveBtn();
  void OnClickRestartBtn();
  void DoRevive(bool isVideo);

  std::function<void(bool)> m_ReviveAction;
};

// A spinner that closes itself after a while.
class LoadingPanel : public UIBase {
 public:
  static constexpr float kTurnTime = 1.5f;
  static constexpr float kCloseDelay = 3;

  // Set by the template.
  Node* m_LoadingRect = nullptr;

 private:
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;
  void OnCloseOver() override;

  Sequence m_TurnAni;
  RoutineHandle m_CloseDelay;
};

}  // namespace sumweave
