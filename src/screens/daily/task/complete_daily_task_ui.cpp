/*
 * Chooses between the task panel and a compact card for locked or finished tasks. Both hang under
 * one node, which is placed and sized anew for each choice.
 */
#include "screens/daily/task/complete_daily_task_ui.h"

#include "engine/ui/label.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr Vec2 kCompactAnchor{0.5f, 853 / GameConst::ScreenHeight};
constexpr Vec2 kPanelAnchor{0.5f, 838 / GameConst::ScreenHeight};

}  // namespace

void CompleteDailyTaskUI::ShowUI(const std::shared_ptr<DayTaskData>& data) {
  // The panel comes first: its ShowUI ends by renewing the snapshot, and IsLastDone is read after
  // that. A set finished just now can thus get the completed card with the panel still active over
  // it.
  m_DailyTaskUI->ShowUI(data, false);
  if (!data) return ShowDisabledUI(true);
  data->IsLastDone ? ShowDisabledUI(false) : ShowUnlockedUI();
}

void CompleteDailyTaskUI::ShowDisabledUI(bool isLocked) {
  GetNode().Place(kCompactAnchor, {}, kCompactSize);
  m_DisabledObj->SetActive(true);
  m_LockedObj->SetActive(isLocked);
  m_CompletedObj->SetActive(!isLocked);
  if (isLocked) {
    m_LockProgressText->SetText(LockProgressText(GameConst::UnlockDailyTaskCompleteNum));
  } else {
    m_CompletedCDText->SetText(DailyTaskManager::Instance().GetCountdown());
  }
}

void CompleteDailyTaskUI::ShowUnlockedUI() {
  GetNode().Place(kPanelAnchor, {}, DailyTaskUI::kSize);
  m_DisabledObj->SetActive(false);
}

}  // namespace sumweave
