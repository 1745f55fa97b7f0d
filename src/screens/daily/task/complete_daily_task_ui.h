#pragma once

#include <memory>

#include "engine/core/component.h"
#include "screens/daily/task/daily_task_ui.h"

namespace sumweave {

// The daily tasks on the level-complete page: the task panel, or a compact card that says that they are
// locked or all done. After the game that finishes them, the panel plays its animation on top of that card.
class CompleteDailyTaskUI : public Component {
 public:
  void InitUI() { m_DailyTaskUI->InitUI(); }
  // `data` is null while the tasks are locked.
  void ShowUI(const std::shared_ptr<DayTaskData>& data);
  Tween PlayTaskAni() { return m_DailyTaskUI->PlayTaskAni(); }
  void UpdateShow() { m_DailyTaskUI->UpdateShow(); }

  // Set by the template.
  Node* m_DisabledObj = nullptr;
  Node* m_LockedObj = nullptr;
  Label* m_LockProgressText = nullptr;
  Node* m_CompletedObj = nullptr;
  Label* m_CompletedCDText = nullptr;
  DailyTaskUI* m_DailyTaskUI = nullptr;

  static constexpr Vec2 kCompactSize{790, 530};

 private:
  void ShowDisabledUI(bool isLocked);
  void ShowUnlockedUI();
};

// Adds the block to a parent that fills the screen; it places itself.
CompleteDailyTaskUI& BuildCompleteDailyTaskUI(Node& parent);

}  // namespace sumweave
