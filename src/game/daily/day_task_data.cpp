/*
 * Scores finished games against one day's set of tasks, pays for the completed set, and converts
 * it to and from text. GetGain turns a game into a number for one task; GameOver adds that number,
 * while IsNearDone merely tests it. A new set is built from row indices, a stored one by GetData.
 * UpdateCache freezes the state against which later changes are compared.
 */
#include "game/daily/day_task_data.h"

#include <algorithm>

#include "common/split_util.h"
#include "game/economy/reward_center.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

// What a finished game adds to a task of that row.
int GetGain(const DailyTaskConfig& task, const History& history, bool isWin) {
  // The yes-or-no cases add 1 or 0 through the conversion to int, whereas FormulaDone adds the
  // game's whole count, won or lost.
  switch (task.Type) {
    case DailyTaskType::NoMistakeWin: return isWin && history.GetMistakeNum() == 0;
    case DailyTaskType::ClassicModeWin:
      return isWin && GameConst::IsMainMode(history.ModeType()) &&
             GameConst::GetDifficultyStep(history.LevelType()) == task.TypeValue;
    case DailyTaskType::Win: return isWin;
    case DailyTaskType::FormulaDone: return history.GetDoneNum();
    case DailyTaskType::BattleOver:
      // A row with kBattlePlayed counts lost battles too; with another value the battle has to be
      // won.
      return history.ModeType() == GameConst::BattleModeType &&
             (isWin || task.TypeValue == DailyTaskConfig::kBattlePlayed);
    case DailyTaskType::ChallengeWin: return isWin && history.ModeType() == GameConst::DailyModeType;
  }
  return 0;
}

}  // namespace

DayTaskData::DayTaskData(DateTime date, const DailyTaskConfig::Indices& indices) : NowDate(date) {
  // Every index has to belong to a configured row, as the result is dereferenced.
  for (const int index : indices) DataDic.emplace_back(*DailyTaskConfig::GetConfig(index));
}

DayTaskData::DayTaskData(DateTime date, std::vector<DailyTaskData> tasks, bool isRewarded)
    : NowDate(date), DataDic(std::move(tasks)), IsRewarded(isRewarded) {
  // A restored set counts as already seen, so a reward from an earlier session does not make
  // IsNewDone true.
  UpdateCache();
}

std::shared_ptr<DayTaskData> DayTaskData::GetData(std::string_view selfString) {
  // The layout mirrors ToString: ticks, tasks, flag. One unreadable part or a wrong number of
  // tasks rejects the whole text, so no partial set is returned.
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level3);
  if (parts.size() != 3) return nullptr;
  const auto date = DateTime::ParseTicks(parts[0]);
  const auto taskTexts = SplitUtil::SplitViews(parts[1], SplitUtil::Level2);
  const auto isRewarded = ParseInt(parts[2]);
  if (!date || !isRewarded || taskTexts.size() != DailyTaskConfig::kTasksPerDay) return nullptr;

  std::vector<DailyTaskData> tasks;
  for (const std::string_view text : taskTexts) {
    const auto task = DailyTaskData::GetData(text);
    if (!task) return nullptr;
    tasks.push_back(*task);
  }
  return std::make_shared<DayTaskData>(*date, std::move(tasks), *isRewarded != 0);
}

std::string DayTaskData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level3, NowDate.Ticks(),
                               SplitUtil::Join(DataDic, SplitChar::Level2), int{IsRewarded});
}

std::vector<DailyTaskType> DayTaskData::TypeList() const {
  std::vector<DailyTaskType> types;
  for (const DailyTaskData& task : DataDic) types.push_back(task.Config->Type);
  return types;
}

const DailyTaskData* DayTaskData::GetTask(DailyTaskType taskType) const {
  const auto task = std::ranges::find(DataDic, taskType, [](const auto& each) { return each.Config->Type; });
  return task != DataDic.end() ? &*task : nullptr;
}

std::vector<int> DayTaskData::GameOver(const History& history, bool isWin) {
  // A paid set takes no more progress, which also keeps the check after the loop from paying it
  // again.
  if (IsRewarded) return {};
  std::vector<int> doneList;
  for (DailyTaskData& task : DataDic) {
    task.AddProgress(GetGain(*task.Config, history, isWin));
    // This also claims a task that UpdateTaskData completed earlier, since that method adds
    // progress without claiming.
    if (task.IsDone() && task.ClaimReward()) doneList.push_back(task.Config->Index);
  }
  if (std::ranges::all_of(DataDic, &DailyTaskData::IsRewarded)) ClaimReward();
  return doneList;
}

bool DayTaskData::IsNearDone(const History& history, bool isWin) const {
  // With exactly one open task, the find below cannot come back empty-handed.
  if (std::ranges::count(DataDic, false, &DailyTaskData::IsDone) != 1) return false;
  const DailyTaskData& open = *std::ranges::find(DataDic, false, &DailyTaskData::IsDone);
  return open.IsNearDone(GetGain(*open.Config, history, isWin));
}

void DayTaskData::UpdateTaskData(DailyTaskType taskType, int typeValue, int addValue) {
  for (DailyTaskData& task : DataDic) {
    if (task.Config->Type == taskType && task.Config->TypeValue == typeValue) task.AddProgress(addValue);
  }
}

void DayTaskData::ClaimReward() {
  IsRewarded = true;
  RewardCenter::GainDailyTaskReward();
}

void DayTaskData::UpdateCache() {
  IsLastDone = IsRewarded;
  LastProgress = static_cast<int>(std::ranges::count_if(DataDic, &DailyTaskData::IsDone));
  for (DailyTaskData& task : DataDic) task.UpdateCache();
}

}  // namespace sumweave
