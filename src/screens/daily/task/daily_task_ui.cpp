/*
 * Replays the day's progress from the last snapshot to the present. ShowUI draws the snapshot,
 * notes what is to be animated and then renews it. PlayTaskAni joins the rows' animations, where
 * each newly checked row asks DOProgressImage for a pip, and opens the chest if the set has just
 * been finished. InitUI has to come first, as it gives the rows that link.
 */
#include "screens/daily/task/daily_task_ui.h"

#include <algorithm>

#include "common/extension_method.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/source_code.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/placement.h"
#include "screens/daily/task/daily_task_item.h"
#include "screens/play/rewards/box_ani.h"

namespace sumweave {
namespace {

constexpr int kTaskCount = DailyTaskConfig::kTasksPerDay;
constexpr int kCommonChest = 0;
// The pip fills while the chest is in the air.
constexpr float kPipDelay = Frames(10);
constexpr float kPipTime = 0.25f;

}  // namespace

void DailyTaskUI::InitUI() {
  for (int i = 0; i < kTaskCount; ++i) m_TaskItems[i]->Init(i, [this] { return DOProgressImage(); });
}

void DailyTaskUI::ShowUI(std::shared_ptr<DayTaskData> data, bool isClick) {
  m_Data = std::move(data);
  m_HasProgressAni = m_HasDoneAni = false;
  // Null data hides the panel, and so does a finished set unless the player asked for it. The
  // return below then skips the new snapshot and leaves both flags false, so PlayTaskAni gives an
  // empty sequence.
  GetNode().SetActive(m_Data && (isClick || !m_Data->IsLastDone));
  if (!GetNode().IsActiveSelf()) return;

  InitNewList(isClick);
  ShowUnlockedUI();
  // Both flags depend on the old snapshot, so they are set before UpdateCache replaces it.
  m_HasProgressAni = !m_Data->IsLastDone;
  m_HasDoneAni = m_Data->IsNewDone();
  DailyTaskManager::Instance().UpdateCache();
}

// A set that was finished before has no animation, so none of its rows may wait for one.
void DailyTaskUI::InitNewList(bool isClick) {
  DailyTaskManager& manager = DailyTaskManager::Instance();
  m_NewList = manager.HasRedPoint() ? manager.ClearCheckedList() : std::vector<int>();
  if (!isClick || m_Data->IsLastDone) m_NewList.clear();
}

void DailyTaskUI::ShowUnlockedUI() {
  m_TaskCDText->SetText(DailyTaskManager::Instance().GetCountdown());
  m_BoxAni->ShowUI(kCommonChest, m_Data->IsLastDone, kBoxPos, 1);
  for (int i = 0; i < kTaskCount; ++i) {
    const DailyTaskData& task = m_Data->DataDic[i];
    m_TaskItems[i]->ShowUI(task, std::ranges::count(m_NewList, task.Config->Index) > 0);
  }
  // Each of the other rows adds its own pip when it is checked off.
  m_NowProgress = static_cast<int>(std::ranges::count_if(m_TaskItems, &DailyTaskItem::IsShownDone));
  ShowDoneCount(m_NowProgress);
  for (int i = 0; i < kTaskCount; ++i) m_ProgressImages[i]->SetFillAmount(i < m_NowProgress ? 1 : 0);
}

void DailyTaskUI::ShowDoneCount(int count) {
  ExtensionMethod::ShowProgress(*m_BoxProgressText, count, kTaskCount);
}

Tween DailyTaskUI::PlayTaskAni() {
  Sequence sequence(*this);
  // The flag is spent here, so a second call before the next ShowUI plays nothing.
  if (!std::exchange(m_HasProgressAni, false)) return sequence;
  for (DailyTaskItem* row : m_TaskItems) sequence.Append(row->PlayProgressAni());
  if (m_HasDoneAni) sequence.Append(m_BoxAni->PlayOpenAni(false, [this] { ShowReward(); }));
  return sequence;
}

// One more pip, unless they are all full already.
Tween DailyTaskUI::DOProgressImage() {
  if (m_NowProgress < 0 || m_NowProgress >= kTaskCount) return Sequence(*this);
  // This runs while the sequence is being built, so m_NowProgress is ahead of the screen. Starting
  // from one full pip, two rows take the pips at 1 and 2 and capture the counts 2 and 3; read
  // during playback, the field would give 3 both times.
  Image& pip = *m_ProgressImages[m_NowProgress++];
  return Sequence(*this)
      .Append(m_BoxAni->PlayProgressAni())
      .InsertCallback(kPipDelay, [this, count = m_NowProgress] { ShowDoneCount(count); })
      .Insert(kPipDelay, TweenFillAmount(pip, 1, kPipTime));
}

void DailyTaskUI::ShowReward() {
  UIManager::Instance().ShowUI(
      Panel::VideoReward,
      {Placement::Rewarded::DailyTaskReward, HintFrom::kDailyTaskVideo, m_BoxAni->GetNode().WorldPosition()});
}

void DailyTaskUI::UpdateShow() {
  if (!m_Data || !GetNode().IsActiveSelf()) return;
  m_NewList.clear();
  ShowUnlockedUI();
}

}  // namespace sumweave
