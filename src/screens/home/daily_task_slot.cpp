#include "screens/home/daily_task_slot.h"

#include "screens/daily/daily_task_btn.h"

namespace sumweave::DailyTaskSlot {

// Waiting for BuildDailyTaskBtn, DailyTaskBtn::ShowUI and DailyTaskBtn::PlayIdleAni.
DailyTaskBtn* Build(Node& /*parent*/, Vec2 /*anchor*/, Vec2 /*position*/) { return nullptr; }

void Show(DailyTaskBtn* /*button*/, bool /*isDone*/) {}

void Hide(DailyTaskBtn* button) {
  if (button) button->HideUI();
}

void PlayIdleAni(DailyTaskBtn* /*button*/) {}

}  // namespace sumweave::DailyTaskSlot
