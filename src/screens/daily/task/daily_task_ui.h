#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/daily/daily_task_config.h"

namespace sumweave {

class BoxAni;
class DailyTaskItem;
class Image;
class Label;
struct DayTaskData;

// The day's three tasks, with a pip for each and the chest that they earn. It draws what the player saw last
// and animates from there to the present, so that every step is shown exactly once.
class DailyTaskUI : public Component {
 public:
  static constexpr Vec2 kSize{890, 700};
  // Where the chest stands in its holder.
  static constexpr Vec2 kBoxPos{-25.56f, 183};

  // Once, before the rest.
  void InitUI();
  // Draws the snapshot and takes a new one. `isClick` says that the player asked to see the tasks: only then
  // is a finished set shown, and are the tasks finished out of sight checked off again.
  void ShowUI(std::shared_ptr<DayTaskData> data, bool isClick);
  // After ShowUI, one or the other: the way to the present, with the reward popup if the set is done, or the
  // present at once.
  Tween PlayTaskAni();
  void UpdateShow();

  // Set by the template.
  BoxAni* m_BoxAni = nullptr;
  Label* m_TaskCDText = nullptr;
  std::array<Image*, DailyTaskConfig::kTasksPerDay> m_ProgressImages{};
  Label* m_BoxProgressText = nullptr;
  std::array<DailyTaskItem*, DailyTaskConfig::kTasksPerDay> m_TaskItems{};

 private:
  void InitNewList(bool isClick);
  void ShowUnlockedUI();
  void ShowDoneCount(int count);
  Tween DOProgressImage();
  void ShowReward();

  std::shared_ptr<DayTaskData> m_Data;
  int m_NowProgress = 0;
  bool m_HasProgressAni = false;
  bool m_HasDoneAni = false;
  std::vector<int> m_NewList;  // the tasks drawn as open although they are done
};

// Adds the panel, a card of DailyTaskUI::kSize with its own title, at the centre of `parent`. A footer makes
// the card so much taller, below the tasks, for what the holder puts there.
DailyTaskUI& BuildDailyTaskUI(Node& parent, float footerHeight = 0);

}  // namespace sumweave
