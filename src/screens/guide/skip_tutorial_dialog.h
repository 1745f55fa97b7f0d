#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;

// Asks whether to skip the tutorial. Its parameter is the action that does so.
class SkipTutorialDialog : public UIBase {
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
