/*
 * Forwards calls to the daily-task button after a null check, so the Home tab can make them
 * without asking whether the slot is filled.
 */
#include "screens/home/daily_task_slot.h"

#include "screens/daily/daily_task_btn.h"

namespace sumweave::DailyTaskSlot {

DailyTaskBtn* Build(Node& parent, Vec2 anchor, Vec2 position) {
  return &BuildDailyTaskBtn(parent, anchor, position);
}

void Show(DailyTaskBtn* button, bool isDone) {
  if (button) button->ShowUI(isDone);
}

void Hide(DailyTaskBtn* button) {
  if (button) button->HideUI();
}

void PlayIdleAni(DailyTaskBtn* button) {
  if (button) button->PlayIdleAni();
}

}  // namespace sumweave::DailyTaskSlot
