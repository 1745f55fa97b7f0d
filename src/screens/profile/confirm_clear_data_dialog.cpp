/*
 * Closes the dialog on either button; confirming also takes the stored action out of its field and
 * runs it.
 */
#include "screens/profile/confirm_clear_data_dialog.h"

#include "game/frame/button_touch_effect.h"

namespace sumweave {

void ConfirmClearDataDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
}

void ConfirmClearDataDialog::OnClickConfirmBtn() {
  CloseSelf();
  Call(std::exchange(m_ConfirmAction, nullptr));
}

}  // namespace sumweave
