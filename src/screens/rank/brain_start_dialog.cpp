/*
 * Runs the action passed to OnShow at most once, either at the start click or after closing, as
 * m_IsOKAction decides.
 */
#include "screens/rank/brain_start_dialog.h"

#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/rank/rank_manager.h"

namespace sumweave {

void BrainStartDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
  m_StartBtn->AddListener([this] { OnClickStartBtn(); });
}

void BrainStartDialog::OnShow(const BoxedList& param) {
  m_IsOKAction = false;
  m_CloseAction = nullptr;
  const auto isOK = param.Get<bool>(0);
  Action action = param.GetAction(1);
  // Both parameters are needed: if one is missing, the fields keep the values reset above and no
  // button runs anything.
  if (isOK && action) {
    m_IsOKAction = *isOK;
    m_CloseAction = std::move(action);
  }
  m_CDText->SetPlainText(RankManager::Instance().GetRemainTime(RankType::DoctoralHat));
}

void BrainStartDialog::OnClickCloseBtn() { CloseSelf(); }

void BrainStartDialog::OnClickStartBtn() {
  CloseSelf();
  // This runs right after CloseSelf, and OnCloseOver then skips it.
  if (m_IsOKAction) Call(std::exchange(m_CloseAction, nullptr));
}

void BrainStartDialog::OnCloseOver() {
  if (!m_IsOKAction) Call(std::exchange(m_CloseAction, nullptr));
}

}  // namespace sumweave
