/*
 * Wires both buttons on creation; confirming asks for the close before it runs the action that
 * OnShow stored.
 */
#include "game/frame/confirm_dialog.h"

#include "game/frame/button_touch_effect.h"

namespace sumweave {

void ConfirmDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
}

void ConfirmDialog::OnClickConfirmBtn() {
  CloseSelf();
  CallOnce(m_ConfirmAction);
}

}  // namespace sumweave
