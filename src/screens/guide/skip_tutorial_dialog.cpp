/*
 * Wires the dialog's two buttons: closing only dismisses it, while confirming dismisses it and
 * then runs m_ConfirmAction.
 */
#include "screens/guide/skip_tutorial_dialog.h"

#include "game/frame/button_touch_effect.h"

namespace sumweave {

void SkipTutorialDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
}

void SkipTutorialDialog::OnClickConfirmBtn() {
  CloseSelf();
  CallOnce(m_ConfirmAction);
}

}  // namespace sumweave
