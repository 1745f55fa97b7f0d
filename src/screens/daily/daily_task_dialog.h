#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class DailyTaskUI;

// The day's tasks in a dialog. Parameters: how it was opened, kByTap or kAfterDone.
class DailyTaskDialog : public UIBase {
 public:
  // How it was opened, its one parameter.
  static constexpr int kByTap = 0, kAfterDone = 1;

  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  DailyTaskUI* m_DailyTaskUI = nullptr;
  ButtonTouchEffect* m_OKBtn = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow(const BoxedList& param) override;
  void OnShowOver() override;
  void OnCloseOver() override { InitAni(false); }
  void InitAni(bool isInit);

  int m_ShowType = kByTap;
  Sequence m_Ani;
};

}  // namespace sumweave
