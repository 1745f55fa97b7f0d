/*
 * Follows the daily task button through its states: locked with a count of games, unlocked with a
 * countdown, marked with a red point, and done with a check mark. Show() sets the player's
 * progress, draws the button and starts its idle animation; the tests then move the clock, win a
 * game or raise an event and look at which nodes are active. The animations are sampled at chosen
 * frames, since their middle and their end differ.
 */
#include "screens/daily/daily_task_btn.h"

#include "engine/ui/image.h"
#include "screens/daily/daily_task_dialog.h"
#include "screens/daily/daily_templates.h"
#include "support/bare_templates.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DailyTaskBtnTest : public ViewTest {
 protected:
  DailyTaskBtnTest() { RegisterDailyTemplates(); }

  void Show(int completeNum, bool isDone = false) {
    PlayerModule::SetTotalCompleteNum(completeNum);
    // The result is dropped: the call is there so that the manager is asked for the day's tasks
    // before the button is drawn.
    DailyTaskManager::Instance().GetNowData();
    btn.ShowUI(isDone);
    btn.PlayIdleAni();
    Settle();
  }

  // Keeps the largest turn seen over 150 frames, because a swinging icon passes through its rest
  // position and a single sample could miss the movement. Turns of up to 1 count as rest.
  bool Wobbles() {
    float most = 0;
    for (int frame = 0; frame < 150; ++frame) {
      Wait(kFrame);
      most = std::max(most, std::abs(btn.m_IconRect->Rotation()));
    }
    return most > 1;
  }

  // Built before the constructor's body registers the templates, so the button itself comes
  // without them; they serve the dialog that it opens.
  DailyTaskBtn& btn = BuildDailyTaskBtn(Root(), Anchor::kCenter, {});
};

TEST_F(DailyTaskBtnTest, ALockedButtonCountsTheGamesAndOpensNothing) {
  Show(3);
  EXPECT_TRUE(btn.m_LockedObj->IsActiveInHierarchy());
  EXPECT_FALSE(btn.m_UnlockedObj->IsActiveSelf());
  EXPECT_EQ(btn.m_LockedText->Text(), "(3/5)");
  EXPECT_FALSE(btn.m_RedPointObj->IsActiveSelf());

  Tap("m_DailyTaskBtn");
  Settle();
  EXPECT_THAT(ShownToasts(), ElementsAre("Complete 5 levels to unlock (3/5)"));
  EXPECT_THAT(UIManager::Instance().OpenPaths(), IsEmpty());
}

TEST_F(DailyTaskBtnTest, AnUnlockedButtonCountsDownAndOpensTheTasks) {
  Show(5);
  ASSERT_TRUE(btn.m_UnlockedObj->IsActiveInHierarchy());
  const std::string before = btn.m_CDText->Text();
  EXPECT_FALSE(before.empty());
  // Just over a minute, so the text must change even where it shows nothing finer than minutes.
  Wait(61);
  EXPECT_NE(btn.m_CDText->Text(), before) << "the countdown follows the clock";

  Tap("m_DailyTaskBtn");
  Wait(1);
  EXPECT_TRUE(IsOpen(Dialog::DailyTask));
  EXPECT_THAT(ShownToasts(), IsEmpty());
}

TEST_F(DailyTaskBtnTest, TheRedPointMarksTasksDoneOutOfSight) {
  Show(5);
  EXPECT_FALSE(btn.m_RedPointObj->IsActiveSelf());
  const auto tasks = DailyTaskManager::Instance().GetNowData();
  // One short of the target, so the game won next finishes the task while its dialog is closed,
  // which is what the red point reports.
  tasks->DataDic[2].Progress = tasks->DataDic[2].Config->TargetCount - 1;
  GamePlay::PlayAndWin(GameConst::RelaxModeType);
  EXPECT_TRUE(btn.m_RedPointObj->IsActiveSelf());
}

TEST_F(DailyTaskBtnTest, ADoneButtonRestsUntilANewDaysTasksAreDrawn) {
  Show(5, true);
  EXPECT_TRUE(btn.m_DoneRect->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(btn.m_DoneRect->GetNode().Rotation(), 52.371f);
  EXPECT_FALSE(btn.m_ProgressObj->IsActiveSelf());
  // Show() did ask for the idle animation, so this proves that a done button ignores the request.
  EXPECT_FALSE(Wobbles());

  EventManager::Instance().TriggerEvent(EventName::UpdateDailyTaskData);
  EXPECT_FALSE(btn.m_DoneRect->GetNode().IsActiveSelf());
  EXPECT_TRUE(btn.m_ProgressObj->IsActiveSelf());
  EXPECT_TRUE(Wobbles());

  btn.HideUI();
  // The node is switched on again by hand to show that hiding ended the animation for good. On a
  // hidden node, a merely paused one would look the same.
  btn.GetNode().SetActive(true);
  EXPECT_FALSE(Wobbles()) << "hiding the button ends its animation";
}

TEST_F(DailyTaskBtnTest, TheCompletionTicksTheButtonOffBeforeTheDialogOpens) {
  Show(5);
  btn.OnDayTaskDone();
  // Frame 13 falls in the middle: the check mark is past 1.5 times its size and the progress is
  // fading. By frame 27 the mark has settled at 1, the progress is gone and the dialog is open.
  Wait(Frames(13));
  EXPECT_TRUE(btn.m_DoneRect->GetNode().IsActiveSelf());
  EXPECT_GT(btn.m_DoneRect->GetNode().Scale().x, 1.5f) << "the check mark overshoots";
  EXPECT_LT(btn.m_ProgressObj->Alpha(), 1);
  EXPECT_FALSE(IsOpen(Dialog::DailyTask));

  Wait(Frames(14));
  EXPECT_FALSE(btn.m_ProgressObj->IsActiveSelf());
  EXPECT_EQ(btn.m_DoneRect->GetNode().Scale().x, 1);
  ASSERT_TRUE(IsOpen(Dialog::DailyTask));
}

}  // namespace
}  // namespace sumweave
