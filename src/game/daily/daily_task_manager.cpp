/*
 * Keeps the sets of daily tasks, of which the last is current, and feeds finished games into it. A
 * new set is drawn when the last one is not dated today, but the regular check waits while a game
 * is running. Tasks that get done go on a list of unseen ones, which drives the red point and is
 * emptied by viewing, by a new set or by completing the set.
 */
#include "game/daily/daily_task_manager.h"

#include <utility>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "game/economy/player_module.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/time_center.h"
#include "game/publishing/analytic_tools.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char DayTaskDatas[] = "DayTaskDatas";
constexpr char DailyTaskUncheckedList[] = "DailyTaskUncheckedList";
}  // namespace Const

}  // namespace

void DailyTaskManager::OnInit() {
  const std::string unchecked = PlayerPrefsUtil::GetString(Const::DailyTaskUncheckedList);
  m_DailyUncheckedList = SplitUtil::SplitInts(unchecked, SplitChar::Level2).value_or(std::vector<int>());
  if (PlayerModule::IsDailyTaskUnlocked()) {
    for (const std::string& text : PlayerPrefsUtil::GetStringList(Const::DayTaskDatas, SplitChar::Level4)) {
      if (auto day = DayTaskData::GetData(text)) m_DayList.push_back(std::move(day));
    }
    // Comes after the stored sets are read, since an empty list would be taken for a new player's
    // and get the first set.
    GetNowData();
  }
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this, &DailyTaskManager::UpdateDate);
}

std::shared_ptr<DayTaskData> DailyTaskManager::GetNowData() {
  if (!PlayerModule::IsDailyTaskUnlocked()) return nullptr;
  if (m_DayList.empty()) CreateNewDayData();
  // During a game this changes nothing, so the set returned may still be yesterday's.
  UpdateDate();
  return m_DayList.back();
}

std::string DailyTaskManager::GetCountdown() const {
  if (m_DayList.empty()) return {};
  return LanguageController::Instance().ToTimeStr(m_DayList.back()->NowDate.AddDays(1) -
                                                  TimeCenter::Instance().GetNowTime());
}

void DailyTaskManager::GameOver(const History& history, bool isWin) {
  if (!PlayerModule::IsDailyTaskUnlocked()) return;
  // Asked before a new set is drawn, because afterwards the old one would no longer be last. If
  // this game completes the old set, it counts there and today's set waits.
  const bool finishesOldSet = !m_DayList.empty() && m_DayList.back()->IsNearDone(history, isWin);
  // Draws directly, as UpdateDate would refuse during a game. It also ensures that the list is not
  // empty below.
  if (!HasTodaysSet() && !finishesOldSet) CreateNewDayData();
  const auto day = m_DayList.back();
  if (day->IsRewarded) return;

  const std::vector<int> doneList = day->GameOver(history, isWin);
  if (!doneList.empty()) {
    m_DailyUncheckedList.insert(m_DailyUncheckedList.end(), doneList.begin(), doneList.end());
    SaveUncheckedList();
  }
  // Reached only by the game that completes the set, since a set already rewarded returned above.
  // The tasks just added are then cleared again, so no red point remains.
  if (day->IsRewarded) {
    ClearCheckedList();
    AnalyticTools::DayTaskComplete(*day);
  }
  SaveDayList();
}

void DailyTaskManager::UpdateCache() {
  if (!PlayerModule::IsDailyTaskUnlocked()) return;
  if (m_DayList.empty()) CreateNewDayData();
  m_DayList.back()->UpdateCache();
}

std::vector<int> DailyTaskManager::ClearCheckedList() {
  std::vector<int> unchecked = std::exchange(m_DailyUncheckedList, {});
  SaveUncheckedList();
  return unchecked;
}

void DailyTaskManager::UpdateDate() {
  if (!PlayerModule::IsDailyTaskUnlocked() || SceneController::Instance().IsInGame()) return;
  if (!HasTodaysSet()) CreateNewDayData();
}

bool DailyTaskManager::HasTodaysSet() const {
  // Compares for equality, so a clock set back makes a new set due as well.
  return !m_DayList.empty() && m_DayList.back()->NowDate == TimeCenter::Instance().GetNowDate();
}

void DailyTaskManager::CreateNewDayData() {
  // Must be read before the push, which makes the list non-empty.
  const bool isFirst = m_DayList.empty();
  if (!isFirst && !m_DayList.back()->IsRewarded) AnalyticTools::DayTaskOverdue(*m_DayList.back());
  m_DayList.push_back(std::make_shared<DayTaskData>(TimeCenter::Instance().GetNowDate(),
                                                    DailyTaskConfig::GetRandomList(isFirst)));
  SaveDayList();
  // The unseen indices belong to the old set and would light the red point for the new one.
  ClearCheckedList();
  EventManager::Instance().TriggerEvent(EventName::UpdateDailyTaskData);
}

void DailyTaskManager::SaveDayList() const {
  PlayerPrefsUtil::SetString(Const::DayTaskDatas, SplitUtil::Join(m_DayList, SplitChar::Level4));
}

void DailyTaskManager::SaveUncheckedList() const {
  PlayerPrefsUtil::SetIntList(Const::DailyTaskUncheckedList, m_DailyUncheckedList);
  // Sent after the list has changed, so that a listener asking HasRedPoint gets the new answer.
  EventManager::Instance().TriggerEvent(EventName::UpdateRedPoint_DailyTask);
}

}  // namespace sumweave
