#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;

// Asks before an action that can't be undone. Parameter: the action, run on confirmation.
class ConfirmClearDataDialog : public UIBase {
 public:
  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_ConfirmBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override { m_ConfirmAction = param.GetAction(0); }
  void OnClickConfirmBtn();

  Action m_ConfirmAction;
};

}  // namespace sumweave
