/*
 * Plays the daily challenge and the day's tasks by touch, then checks both what the screens show
 * and what the managers hold. Each test launches with the same five wins, then either follows the
 * announcement to the Daily tab or closes it and stays on Home. The fixture's steps hand over at
 * known screens, so their order matters: losing and winning need a board in play, and a win ends
 * back on the calendar. Expected dates rest on a clock at 10 March 2026, which the midnight tests
 * set to 23:59.
 */
#include "driver/solver.h"
#include "engine/ui/image.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/language_controller.h"
#include "journeys/play_journey.h"
#include "screens/play/board/board_base.h"
#include "support/game_play.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using GamePlay::Hints;

class DailyJourney : public PlayJourney {
 protected:
  // One for each heart of a fresh day. LoseLevel takes it as an upper bound, since a revived day
  // is lost sooner.
  static constexpr int kMistakesToLose = 3;

  // A player who has just won the games that open the daily challenge, and sees Home and its announcement.
  void LaunchUnlocked() {
    // Four wins are still one short of the daily challenge, so five is the smallest count that
    // opens it.
    WriteProgress(5);
    WriteSave({{"CurrencyData", "0_250"}, {"UnlockTipValue_Daily", PlayerModule::kJustUnlocked}});
    Launch();
    WaitForScene("Home");
  }

  // Through the announcement, whose start button turns to the Daily tab.
  void OpenDailyTabFromTheAnnouncement() {
    WaitForPopup("UnlockDailyDialog");
    Tap("m_StartBtn");
    WaitForNoPopup();
    WaitFor("DailyChallengeUI/Page/m_ScrollRect");
    Wait(1);
  }

  // Picks no day itself, so the test gets whichever day the calendar has selected.
  void PlaySelectedDay() {
    Tap("m_PlayBtnContent/m_PlayBtn");
    WaitForPlay();
  }

  // Needs a board in play, and returns with the failure dialog open for the caller to choose from.
  void LoseLevel() {
    // A revived day is lost again by a single wrong put, so the puts stop as soon as the day is lost.
    for (int mistake = 0; mistake < kMistakesToLose && FindBoard()->State() == GameState::Start; ++mistake) {
      PutWrong();
      // The board is over only once the wrong tile has landed. Without this wait the loop would
      // still read Start and put another.
      Wait(1);
    }
    WaitForPopup("DailyFailureDialog");
    Wait(1);
  }

  // From the level-complete page of a daily level back to the calendar.
  void WinAndGoBack() {
    Solve();
    // The level may end with an ad over the page or with the page alone, so either one ends the
    // wait.
    WaitUntil([this] { return Sees("AdClose") || CanTap("m_NextBtn"); }, "the end of the level");
    if (Sees("AdClose")) Tap("AdClose");
    // HasPopup looks only at the present moment, so the rate prompt needs time to appear before
    // the check.
    Wait(3);
    if (HasPopup("RateDialog")) Tap("m_CloseBtn");
    Tap("m_NextBtn");
    WaitForScene("Home");
    Wait(1);
  }

  // Days count from one and the list from zero: 10 March is read at index 9.
  static std::shared_ptr<DailyDayData> Day(int year, int month, int day) {
    return DailyChallengeManager::Instance().FindMonthData(DateTime(year, month, 1))->DayList.at(day - 1);
  }
};

TEST_F(DailyJourney, ALostDayIsRevivedByCoinsThenByVideoAndWon) {
  LaunchUnlocked();
  OpenDailyTabFromTheAnnouncement();
  EXPECT_TRUE(Sees("DailyChallengeUI/m_GuideHandUI")) << "the hand points at Play on the first visit";
  Shot("daily_tab_unlocked");
  PlaySelectedDay();

  LoseLevel();
  Shot("daily_failure");
  const int coins = Coins();
  Tap("m_CoinReviveBtn");
  WaitForNoPopup();
  EXPECT_EQ(Coins(), coins - 200);

  LoseLevel();
  // The first revive took 200 of the 250 coins. The 50 left don't pay for another, so the same
  // button now opens the coin offer.
  Tap("m_CoinReviveBtn");
  WaitForPopup("VideoCoinDialog");
  Tap("VideoCoinDialog/m_Content/Header/m_CloseBtn");
  // WaitForNoPopup would not do here, because the failure dialog stays open underneath.
  WaitUntil([this] { return !HasPopup("VideoCoinDialog"); }, "the coin offer to close");
  EXPECT_TRUE(HasPopup("DailyFailureDialog")) << "the failure waits for a choice";
  Tap("m_VideoReviveBtn");
  WatchVideo();
  WaitForNoPopup();

  WinAndGoBack();
  EXPECT_EQ(Day(2026, 3, 10)->State, DailyDayState::Passed);
  EXPECT_EQ(FindAll("DailyDayItem/m_Content/m_CompleteImage").size(), 1u)
      << "the calendar shows the day solved";
  EXPECT_EQ(Text("m_PlayText"), "Play") << "and offers the day before";
  EXPECT_FALSE(Sees("DailyChallengeUI/m_GuideHandUI"));
}

TEST_F(DailyJourney, StartingOverALostDayShowsAnAdAndPlaysTheDayAfresh) {
  // A player who has answered the rate prompt sees ads between levels, and the restart below has
  // to bring one.
  WriteSave({{"nuvo_has_rated", 1}});
  LaunchUnlocked();
  OpenDailyTabFromTheAnnouncement();
  Wait(30);  // the first interstitial of a launch waits this long
  PlaySelectedDay();
  LoseLevel();
  Tap("m_RestartBtn");
  WaitFor("AdClose");
  EXPECT_EQ(PlayerModule::Instance().EnterGameType(), EnterCode::kDailyRetry);
  Wait(4);
  Tap("AdClose");
  WaitForPlay();
  EXPECT_FALSE(HasPopup("DailyFailureDialog"));
  EXPECT_EQ(FindAll("m_HeartGroupObj/Heart").size(), 3u);
  EXPECT_EQ(PlayerModule::Instance().NowDayData()->Date, DateTime(2026, 3, 10)) << "the same day again";
  // A revived day would be lost by this one put, so surviving it tells a fresh start from a
  // revive.
  PutWrong();
  Wait(1);
  EXPECT_FALSE(HasPopup("DailyFailureDialog")) << "with all its hearts";
}

TEST_F(DailyJourney, TheLastDayOfAMonthWinsItsCupAndItsBoxPays) {
  LaunchUnlocked();
  DailyChallengeManager::Instance().DailyTest();  // every day but the first of each month
  OpenDailyTabFromTheAnnouncement();
  Tap("m_LeftBtn");
  Wait(1);
  EXPECT_EQ(Text("DailyMonthItem/Scene/Month"), "02-2026");
  // 1 February is the only day of that month left to solve, so this win takes it from 27 to 28.
  PlaySelectedDay();
  WinAndGoBack();

  EXPECT_EQ(Text("DailyMonthItem/Scene/Month"), "02-2026") << "back on the month just played";
  EXPECT_EQ(Text("m_ProgressSlider"), "28/28");
  bool hasColouredCup = false;
  // Grey cups may be among those found, so one without grey is enough.
  for (const SeenNode& cup : FindAll("m_StampUI/m_ScalerRect/m_CupImage")) {
    hasColouredCup |= cup.node->Get<Image>()->Grey() == 0;
  }
  EXPECT_TRUE(hasColouredCup);
  Shot("daily_month_won");

  // The box has paid its three hints by the time the panel is open, and the video adds three more:
  // 3 + 3 = 6 over this count.
  const int hints = Hints();
  Tap("m_BoxBtn");
  WaitForPopup("VideoRewardPanel");
  EXPECT_EQ(Hints(), hints + 3);
  Tap("m_VideoBtn");
  WatchVideo();
  WaitForNoPopup();
  EXPECT_EQ(Hints(), hints + 6) << "the video doubles the box";
  EXPECT_EQ(DailyChallengeManager::Instance().FindMonthData(DateTime(2026, 2, 1))->MonthState,
            DailyMonthState::Rewarded);
}

TEST_F(DailyJourney, ADaysTasksAreFinishedAndTheirRewardDoubled) {
  LaunchUnlocked();
  WaitForPopup("UnlockDailyDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  // Taken by reference, so the manager's own tasks change. Each is left one short of its target,
  // and the single win below finishes all three.
  for (DailyTaskData& task : DailyTaskManager::Instance().GetNowData()->DataDic) {
    task.Progress = task.Config->TargetCount - 1;
  }
  Tap("m_RelaxModeBtn");
  WaitForPlay();
  const int hints = Hints();
  Solve();
  WaitForPopup("VideoRewardPanel");
  Wait(2);
  Tap("m_VideoBtn");
  WatchVideo();
  // Waits for this popup alone, as the rate prompt may follow it.
  WaitUntil([this] { return !HasPopup("VideoRewardPanel"); }, "the reward to be taken");
  EXPECT_EQ(Hints(), hints + 6);
  EXPECT_TRUE(DailyTaskManager::Instance().GetNowData()->IsRewarded);

  Wait(3);
  if (HasPopup("RateDialog")) Tap("m_CloseBtn");
  Tap("m_BackBtn");
  WaitForScene("Home");
  Wait(1);
  EXPECT_TRUE(Sees("m_DailyTaskBtn/Content/m_DoneRect")) << "the task button is ticked off";
  Tap("m_DailyTaskBtn");
  WaitForPopup("DailyTaskDialog");
  Wait(1);
  Shot("daily_tasks_done");
  EXPECT_EQ(Text("m_BoxProgressText"), "3/3");
}

TEST_F(DailyJourney, MidnightOnTheDailyTabOpensTheNextDay) {
  options.now = std::chrono::local_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{23} +
                std::chrono::minutes{59};
  LaunchUnlocked();
  OpenDailyTabFromTheAnnouncement();
  EXPECT_FALSE(Day(2026, 3, 11)->State == DailyDayState::Unlocked);
  // The launch was at 23:59, so 61 seconds are sure to pass midnight, and the steps before only
  // add to that.
  Wait(61);
  EXPECT_EQ(Day(2026, 3, 11)->State, DailyDayState::Unlocked);
  PlaySelectedDay();
  EXPECT_EQ(PlayerModule::Instance().NowDayData()->Date, DateTime(2026, 3, 11));
}

TEST_F(DailyJourney, MidnightOnHomeGivesTheTaskButtonTheNextDaysSet) {
  options.now = std::chrono::local_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{23} +
                std::chrono::minutes{59};
  LaunchUnlocked();
  WaitForPopup("UnlockDailyDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  // Set directly in the manager's data; going to the Daily tab and back lets Home show it.
  DailyTaskManager::Instance().GetNowData()->IsRewarded = true;
  Tap("m_DailyBar");
  Wait(1);
  Tap("m_HomeBar");
  Wait(1);
  EXPECT_TRUE(Sees("m_DailyTaskBtn/Content/m_DoneRect")) << "today's tasks are done";
  EXPECT_FALSE(Sees("m_DailyTaskBtn/m_ProgressObj"));

  Wait(61);
  EXPECT_EQ(DailyTaskManager::Instance().GetNowData()->NowDate, DateTime(2026, 3, 11));
  EXPECT_FALSE(Sees("m_DailyTaskBtn/Content/m_DoneRect")) << "the new day's tasks are still to do";
  EXPECT_EQ(Text("m_DailyTaskBtn/m_ProgressObj/m_UnlockedObj"),
            LanguageController::Instance().ToTimeStr(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(60)));
  float wobble = 0;
  // Samples three seconds, 60 steps of 0.05, and keeps the largest tilt either way, since a single
  // look could catch the icon upright.
  for (int step = 0; step < 60; ++step) {
    Wait(0.05);
    wobble = std::max(wobble, std::abs(WaitFor("m_DailyTaskBtn/Content/m_IconRect").node->Rotation()));
  }
  EXPECT_GT(wobble, 1) << "and the button wobbles again";
}

}  // namespace
}  // namespace sumweave
