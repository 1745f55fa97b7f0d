#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;

// Opens a new week of the hat board. Parameters, optionally: whether the action belongs to the start button
// alone, and the action. Otherwise it runs once the dialog has closed, whichever button closed it.
class BrainStartDialog : public UIBase {
 public:
  // Set by the template.
  ButtonTouchEffect* m_CloseBtn = nullptr;
  ButtonTouchEffect* m_StartBtn = nullptr;
  Label* m_CDText = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;
  void OnClickCloseBtn();
  void OnClickStartBtn();

  bool m_IsOKAction = false;
  Action m_CloseAction;
};

}  // namespace sumweave
