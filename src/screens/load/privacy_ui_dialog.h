#pragma once

#include "game/frame/ui_base.h"

namespace sumweave {

class ButtonTouchEffect;

// The terms that a first start must accept. Parameters: the action to run once they are accepted.
class PrivacyUIDialog : public UIBase {
 public:
  ButtonTouchEffect* m_AcceptBtn = nullptr;

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;
  void OnClickAcceptBtn();

  bool m_IsClicked = false;
  Action m_ClickAction;
};

}  // namespace sumweave
