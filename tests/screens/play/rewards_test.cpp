/*
 * Checks the pop-ups that follow a won level, and the success page that hosts the way onward, by
 * stepping the stage through their animations. The first half builds single views on the root,
 * shows them and reads labels, sprites and recorded events at set times. The second half wins a
 * real game, hands its history and record to the page, and then looks at which buttons can be
 * tapped and whether the rating prompt has come up.
 */
#include "engine/ui/image.h"
#include "screens/play/rewards/appraisal_ui.h"
#include "screens/play/rewards/box_ani.h"
#include "screens/play/rewards/coin_reward_ui.h"
#include "screens/play/rewards/fly_prop_ani.h"
#include "screens/play/rewards/success_ui.h"
#include "support/bare_templates.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using RewardsTest = ViewTest;

// Coins and banner keep separate clocks: the coins fly by 2.4 s after the show, and the banner
// reports that it is done between 2.4 and 2.5 s.
TEST_F(RewardsTest, ThePopUpsOfAWinKeepTheirTimesAndFallSilentWhenHidden) {
  CoinRewardUI& coins = BuildCoinRewardUI(Root(), {});
  AppraisalUI& banner = BuildAppraisalUI(Root(), {});
  const auto flyIns = Record(EventName::PlayAddCurrencyAni);
  int doneCalls = 0;
  const auto show = [&] {
    coins.Show(7, 0);
    banner.Show("87%", [&] { ++doneCalls; });
    Wait(0.55);
  };

  show();
  coins.Hide();
  banner.Hide();
  // Longer than either pop-up takes to finish, so a timer that survived Hide would be caught here.
  Wait(3);
  EXPECT_TRUE(flyIns->empty());
  EXPECT_EQ(doneCalls, 0);

  show();
  EXPECT_EQ(banner.m_Text1->Text() + "|" + banner.m_Text2->Text() + "|" + banner.m_Text3->Text(),
            "You beat|87%|of players!");
  // The second argument of Show was 0, and with it the hat part stays hidden.
  EXPECT_FALSE(coins.m_HatContent->IsActiveSelf());
  Wait(1.85);
  ASSERT_EQ(flyIns->size(), 1u);
  EXPECT_EQ(flyIns->front().Get<int>(1), 7);
  EXPECT_EQ(doneCalls, 0);
  Wait(0.1);
  EXPECT_EQ(doneCalls, 1);
  EXPECT_FALSE(coins.GetNode().IsActiveSelf() || banner.GetNode().IsActiveSelf());
}

// The share is stamped on from more than twice its size: the words beside it make way, and stay a space
// apart.
TEST_F(RewardsTest, TheWordsBesideTheShareMakeWayForItsStampAndKeepTheirSpaces) {
  AppraisalUI& banner = BuildAppraisalUI(Root(), {});
  banner.Show("99.74%", nullptr);
  // Measured through the node's transform, so the scale of the stamp counts in its bounds.
  const auto onCanvas = [](const Label* label) {
    const Node& node = label->GetNode();
    return node.LocalToCanvas().Bounds(node.LocalRect());
  };
  float smallestGap = 1e9f;
  for (int frame = 0; frame < 40; ++frame) {
    Wait(kFrame);
    const Rect before = onCanvas(banner.m_Text1), share = onCanvas(banner.m_Text2),
               after = onCanvas(banner.m_Text3);
    // An overlap would make a gap negative, so the smallest value over all 40 frames tells whether
    // the words ever touched.
    smallestGap = std::min({smallestGap, share.min.x - before.max.x, after.min.x - share.max.x});
    // Within the banner's padding.
    EXPECT_LE(before.Union(after).Width(), banner.GetNode().Width() - 80) << frame;
  }
  EXPECT_GT(smallestGap, 0);
  const float restingGap = onCanvas(banner.m_Text2).min.x - onCanvas(banner.m_Text1).max.x;
  EXPECT_GT(restingGap, 30);
}

// Of the three events, the first lacks a position and the second names a currency, so just the
// last sends a prop off. It is still in the air at 0.6 s and has landed by 0.75 s, when its node
// is gone.
TEST_F(RewardsTest, APropFliesOnlyForACompleteEventAndAnnouncesItsArrival) {
  const FlyPropAni& target = BuildFlyPropAni(Root(), Anchor::kBottom, {0, 200});
  const auto arrivals = Record(EventName::OnDayTaskDoneOver);
  const auto refreshes = Record(EventName::UpdatePropNum);
  for (const BoxedList& values : {BoxedList{PropType::Hint, 3}, BoxedList{CurrencyType::Coin, 3, Vec2{}},
                                  BoxedList{PropType::Hint, 3, Vec2{}}}) {
    EventManager::Instance().TriggerEvent(EventName::PlayAddPropAni, values);
  }
  Wait(0.6);
  EXPECT_EQ(target.m_FlyPropParent->ChildCount(), 1);
  EXPECT_TRUE(arrivals->empty());
  Wait(0.15);
  EXPECT_EQ(arrivals->size(), 1u);
  EXPECT_EQ(refreshes->size(), 1u);
  EXPECT_EQ(target.m_FlyPropParent->ChildCount(), 0);
}

TEST_F(RewardsTest, AChestOpensOnceAndComesBackToRest) {
  BoxAni& chest = BuildBoxAni(Root());
  chest.ShowUI(2, false, {}, 1);
  int openings = 0;
  // The second round asks an already open chest to open again, and its callback must not run.
  for (int i = 0; i < 2; ++i) {
    chest.PlayOpenAni(false, [&] { ++openings; });
    Wait(1);
  }
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(chest.m_BoxImage->GetSprite()->name, "chest/open_2");
  EXPECT_LT(chest.m_BoxImage->GetNode().WorldPosition().Length(), 1e-3f);

  chest.ShowUI(4, true, {}, 1);
  EXPECT_EQ(chest.m_BoxImage->GetSprite()->name, "chest/closed_0");
}

// The page is a member initializer, so it is built before the constructor's body registers
// templates and calls Init. The body then uses up the launch's first win, and each test starts
// from a hidden page.
class SuccessUITest : public ViewTest {
 protected:
  SuccessUITest() {
    RegisterBareTemplates();
    RegisterOfferTemplates();
    page.Init(0);
    // The first level of a launch never asks for a rating.
    WinAndShow();
    Wait(2);
    page.Hide();
  }

  void WinAndShow() {
    const HeldGame game = GamePlay::Enter(GameConst::RelaxModeType);
    GamePlay::Win(game);
    page.Show(GameMode::Main, *game.history, *game.record);
  }

  SuccessUI& page = BuildSuccessUI(Root());
};

// The back button wakes between 0.5 and 0.6 s. Its first tap is spent on the prompt, and leaving
// takes a second one.
TEST_F(SuccessUITest, ATapThatBringsUpTheRatePromptDoesNothingElse) {
  PlayerModule::SetTotalCompleteNum(2);
  const auto exits = Record(EventName::BackToHome);
  WinAndShow();
  Wait(0.5);
  EXPECT_FALSE(Tappable("m_BackBtn"));
  Wait(0.1);
  Tap("m_BackBtn");
  EXPECT_TRUE(IsOpen(Dialog::Rate));
  EXPECT_TRUE(exits->empty());

  UIManager::Instance().CloseAllShowUI();
  Wait(1);
  Tap("m_BackBtn");
  EXPECT_FALSE(IsOpen(Dialog::Rate));
  EXPECT_EQ(exits->size(), 1u);
}

TEST_F(SuccessUITest, FinishingTheDaysTasksHoldsThePageAndThePromptUntilTheRewardHasLanded) {
  PlayerModule::SetTotalCompleteNum(GameConst::UnlockDailyTaskCompleteNum);
  for (DailyTaskData& task : DailyTaskManager::Instance().GetNowData()->DataDic) {
    // One step short of each target, so that the win below can finish the tasks.
    task.Progress = task.Config->TargetCount - 1;
  }
  BuildFlyPropAni(Root(), Anchor::kBottom, {});
  WinAndShow();
  Wait(2);
  EXPECT_FALSE(Tappable("m_NextBtn"));
  Wait(7);
  EXPECT_FALSE(IsOpen(Dialog::Rate));
  Tap("m_ClaimBtn");
  Wait(1);
  EXPECT_TRUE(IsOpen(Dialog::Rate));
}

// Hidden at 0.7 s, when the buttons already work, the page must not bring up the prompt later on.
TEST_F(SuccessUITest, APageThatIsHiddenAsksForNothing) {
  PlayerModule::SetTotalCompleteNum(2);
  WinAndShow();
  Wait(0.7);
  page.Hide();
  Wait(2);
  EXPECT_FALSE(IsOpen(Dialog::Rate));
}

}  // namespace
}  // namespace sumweave
