/*
 * Checks how the task panel moves from the progress the player last saw to the progress made
 * since. Finish() creates such a gap by winning a level, ShowUI() draws the old state, and
 * PlayTaskAni() animates the new steps and leaves them drawn. Shown() packs the count, pips and
 * check marks into one string, so a test compares the whole panel at once.
 */
#include "screens/daily/task/daily_task_ui.h"

#include "engine/ui/image.h"
#include "screens/daily/task/daily_task_item.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

class DailyTaskUITest : public ViewTest {
 protected:
  DailyTaskUITest() {
    // The unlock count comes first, so that the tasks are fetched and the panel is set up for a
    // player who already has them.
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockDailyTaskCompleteNum);
    tasks = DailyTaskManager::Instance().GetNowData();
    panel.InitUI();
  }

  // Wins a level that finishes those tasks, which the player saw one short of their target.
  void Finish(std::initializer_list<int> rows) {
    for (const int row : rows) tasks->DataDic[row].Progress = tasks->DataDic[row].Config->TargetCount - 1;
    // Stores the progress one short of the target as the state already seen. The win then opens
    // the gap to animate: for row 2 that is from 12 to 13 of 13.
    tasks->UpdateCache();
    GamePlay::Win(GamePlay::Enter(GameConst::RelaxModeType));
  }

  // The count, the pips and the check marks: "1/3 #-- x..".
  std::string Shown() const {
    std::string text = panel.m_BoxProgressText->Text() + " ";
    // A pip counts as lit at a fill of exactly 1, so one caught while still filling reads as '-'.
    for (const Image* pip : panel.m_ProgressImages) text += pip->FillAmount() == 1 ? '#' : '-';
    text += ' ';
    for (const DailyTaskItem* row : panel.m_TaskItems)
      text += row->m_DoneImage->IsActiveAndEnabled() ? 'x' : '.';
    return text;
  }

  // Starts the animation and waits for as long as it says it lasts, plus a small margin for its
  // last frame.
  void Play() { Wait(panel.PlayTaskAni().Duration() + 0.1); }

  DailyTaskUI& panel = BuildDailyTaskUI(Root());
  std::shared_ptr<DayTaskData> tasks;
};

TEST_F(DailyTaskUITest, EachStepIsAnimatedOnce) {
  Finish({2});
  panel.ShowUI(tasks, false);
  EXPECT_EQ(Shown(), "0/3 --- ...");
  EXPECT_EQ(panel.m_TaskItems[2]->m_TitleText->Text(), "Win 13 games");
  EXPECT_EQ(panel.m_TaskItems[2]->m_ProgressText->Text(), "12/13");
  Play();
  EXPECT_EQ(Shown(), "1/3 #-- ..x");

  panel.ShowUI(tasks, true);
  EXPECT_EQ(Shown(), "1/3 #-- ..x");
  // A duration of 0 means that nothing is left to animate, so steps already shown are not
  // repeated.
  EXPECT_EQ(panel.PlayTaskAni().Duration(), 0);
}

TEST_F(DailyTaskUITest, ATaskFinishedOutOfSightIsCheckedOffWithOnePip) {
  Finish({2});
  // Caching after the win closes the gap in the progress numbers, yet the task still counts as
  // unseen. The red point stays until the panel has played the check mark.
  tasks->UpdateCache();
  ASSERT_TRUE(DailyTaskManager::Instance().HasRedPoint());
  panel.ShowUI(tasks, true);
  EXPECT_EQ(Shown(), "0/3 --- ...");
  Play();
  EXPECT_EQ(Shown(), "1/3 #-- ..x");
  EXPECT_FALSE(DailyTaskManager::Instance().HasRedPoint());
}

TEST_F(DailyTaskUITest, TheLastTaskOpensTheChestAndTheRewardPopup) {
  Finish({0, 1, 2});
  panel.ShowUI(tasks, false);
  Play();
  EXPECT_EQ(Shown(), "3/3 ### xxx");
  EXPECT_TRUE(IsOpen(Panel::VideoReward));

  // With false a finished set hides the panel, so a caller that wants to see it again has to pass
  // true.
  panel.ShowUI(tasks, false);
  panel.UpdateShow();
  EXPECT_FALSE(panel.GetNode().IsActiveSelf()) << "a finished set is shown only on request";
}

TEST_F(DailyTaskUITest, SkippingShowsTheEndAtOnce) {
  Finish({1, 2});
  panel.ShowUI(tasks, false);
  Tween animation = panel.PlayTaskAni();
  Wait(0.5);
  // Killing the animation leaves the panel part of the way. UpdateShow() then draws the final
  // state from the data, with row 0 still open because Finish() left it alone.
  animation.Kill();
  panel.UpdateShow();
  EXPECT_EQ(Shown(), "2/3 ##- .xx");
}

}  // namespace
}  // namespace sumweave
