#include "screens/daily/daily_task_dialog.h"

#include "common/event_manager.h"
#include "common/event_name.h"
#include "game/daily/daily_task_manager.h"
#include "game/frame/button_touch_effect.h"
#include "screens/daily/task/daily_task_ui.h"

namespace sumweave {

void DailyTaskDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_OKBtn->AddListener([this] { CloseSelf(); });
}

// The task panel opens the reward panel for a finished set; the tasks have nothing more to show after it.
void DailyTaskDialog::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::OnRewardPanelClose, *this, [this] { CloseSelf(); });
}

void DailyTaskDialog::OnDisable() {
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(EventName::OnRewardPanelClose, *this);
}

void DailyTaskDialog::OnShow(const BoxedList& param) {
  m_ShowType = param.Get<int>(0).value_or(kByTap);
  m_DailyTaskUI->InitUI();
  m_DailyTaskUI->ShowUI(DailyTaskManager::Instance().GetNowData(), m_ShowType != kAfterDone);
}

// Taps wait for the tasks to be checked off.
void DailyTaskDialog::OnShowOver() {
  InitAni(true);
  GetNode().SetInteractable(false);
  m_Ani.Append(m_DailyTaskUI->PlayTaskAni()).AppendCallback([this] {
    if (!IsClosing()) GetNode().SetInteractable(true);
  });
}

void DailyTaskDialog::InitAni(bool isInit) {
  m_Ani.Kill();
  if (isInit) m_Ani.Restart(*this);
}

}  // namespace sumweave
