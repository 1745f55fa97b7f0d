#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;

// A question that runs the caller's action once on confirmation; closing it any other way runs nothing.
// Parameter: the action.
class ConfirmDialog : public UIBase {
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
