#pragma once

#include <memory>

#include "game/frame/ui_base.h"

namespace sumweave {

class BattleSeasonData;
class ButtonTouchEffect;
class Image;
class Label;
struct WinStreakConfig;

// Asks whether to leave a running battle, and shows the streak that leaving costs.
class BattleExitDialog : public UIBase {
 public:
  ButtonTouchEffect* m_CloseBtn = nullptr;
  Node* m_LeftParent = nullptr;
  Node* m_RightParent = nullptr;
  ButtonTouchEffect* m_CancelBtn = nullptr;
  ButtonTouchEffect* m_ConfirmBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClickConfirmBtn();
};

// Offers to restore the streak that a loss broke, for coins or a video. Parameters: the season, and the
// action that giving up runs.
class BattleKeepWinStreakDialog : public UIBase {
 public:
  Node* m_WinStreakParent = nullptr;
  ButtonTouchEffect* m_CoinKeepBtn = nullptr;
  Image* m_CurrencyImage = nullptr;
  Label* m_CurrencyNumText = nullptr;
  ButtonTouchEffect* m_GiveUpBtn = nullptr;
  ButtonTouchEffect* m_VideoKeepBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClose(Sequence* sequence) override;
  void OnClickCoinKeepBtn();
  void OnClickVideoKeepBtn();
  void OnClickGiveUpBtn();
  void KeepWinStreak();

  std::shared_ptr<BattleSeasonData> m_SeasonData;
  Action m_GiveUpAction;
  const WinStreakConfig* m_NowWinStreakConfig = nullptr;
};

// Says that battles, or a new battle season, have begun. Parameters, optional: whether only Go runs the
// action, and the action.
class UnlockBattleDialog : public UIBase {
 public:
  ButtonTouchEffect* m_CloseBtn = nullptr;
  Label* m_MessageText = nullptr;
  ButtonTouchEffect* m_GoBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;

  bool m_IsOKAction = false;
  Action m_CloseAction;
};

}  // namespace sumweave
