/*
 * Closes on the first tap of the accept button and runs the caller's action once the closing is
 * over.
 */
#include "screens/load/privacy_ui_dialog.h"

#include "game/frame/button_touch_effect.h"

namespace sumweave {

void PrivacyUIDialog::OnCreate() {
  m_AcceptBtn->AddListener([this] { OnClickAcceptBtn(); });
}

void PrivacyUIDialog::OnShow(const BoxedList& param) {
  m_ClickAction = param.GetAction(0);
  m_IsClicked = false;
}

void PrivacyUIDialog::OnClickAcceptBtn() {
  // exchange returns the old flag, so a second tap during the closing does nothing.
  if (!std::exchange(m_IsClicked, true)) CloseSelf();
}

void PrivacyUIDialog::OnCloseOver() {
  if (m_IsClicked) CallOnce(m_ClickAction);
}

}  // namespace sumweave
