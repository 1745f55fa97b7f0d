/*
 * Plays the app by touch to pin down when ads and the rating prompt come up and when they must
 * not. Win finishes a level and returns at an ad or at the settled level-complete page, and GoOn
 * leads into the next level, so the tests chain the two. Where the prompt would get in the way,
 * the save is marked as rated before the launch. Waits of kBetweenInterstitials make an ad
 * possible again, so that its absence afterwards must have another cause.
 */
#include "game/daily/daily_task_manager.h"
#include "journeys/play_journey.h"
#include "services/local/ads/local_ad_network.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AdsAndRatingJourney : public PlayJourney {
 protected:
  static constexpr double kDay = 24 * 3600;
  static constexpr double kBetweenInterstitials = 30;

  // Returns when an ad has come up or the level-complete page has had its say.
  void Win() {
    Solve();
    WaitUntil([this] { return Sees("AdClose") || Sees("m_NextBtn"); }, "the end of the level");
    if (!Sees("AdClose")) Wait(3);
  }

  void GoOn() {
    Tap("m_NextBtn");
    WaitForPlay();
  }

  void PlayUpToTheRatePrompt() {
    LaunchIntoLevel(1);
    for (int level = 1; level < 3; ++level) {
      Win();
      // A failed ASSERT here leaves this helper but not the test that called it, which then goes
      // on from wherever the app stands.
      ASSERT_FALSE(HasPopup("RateDialog") || Sees("AdClose") || Sees("SimulatedBanner"));
      GoOn();
    }
    Win();
    WaitForPopup("RateDialog");
  }
};

TEST_F(AdsAndRatingJourney, AdsBeginOnlyAfterTheRatePromptAndAVideoPaysCoins) {
  PlayUpToTheRatePrompt();
  // A tap beside the dialog must not close it; the close button tapped next has to be still there.
  driver->Tap({10, 10});
  Wait(1);
  Tap("RateDialog/m_Content/Header/m_CloseBtn");
  GoOn();
  EXPECT_TRUE(Sees("SimulatedBanner"));

  Win();
  Tap("AdClose");
  GoOn();

  const int coins = std::stoi(Text("m_CurrencyNumUI"));
  Tap("m_FreeCoinsBtn");
  WatchVideo();
  Wait(3);
  EXPECT_EQ(Text("m_CurrencyNumUI"), std::to_string(coins + 10));
  EXPECT_THAT(driver->Links(), ElementsAre());
}

// A double tap on the close button of a video lands the second tap where the button was: on the coin
// counter's "+", in a level. Neither tap may reach the game.
TEST_F(AdsAndRatingJourney, TheTapsThatCloseAnAdReachNothingBelowIt) {
  LaunchIntoLevel(1);
  const Rect counter = WaitFor("m_CurrencyNumUI/m_Btn").rect;
  const int coins = std::stoi(Text("m_CurrencyNumUI"));
  Tap("m_FreeCoinsBtn");
  const Vec2 close = WaitFor("AdClose").rect.Center();
  // Without this overlap the second tap would land on nothing, and the test would pass without
  // proving anything.
  ASSERT_TRUE(counter.Contains(close));
  Wait(LocalAdNetwork::kVideoSeconds + 1);

  driver->Tap(close);
  driver->Tap(close);
  Wait(0.2);
  driver->Tap(close);
  Wait(3);
  EXPECT_THAT(driver->Popups(), ElementsAre());
  EXPECT_EQ(Text("m_CurrencyNumUI"), std::to_string(coins + 10));

  // Once the cover has gone, the counter answers again.
  Tap("m_CurrencyNumUI/m_Btn");
  WaitForPopup("VideoCoinDialog");
}

// Each level is entered from Home once an interstitial would be allowed again.
TEST_F(AdsAndRatingJourney, NoAdMeetsTheFirstLevelOfALaunchOrOfAReturnOrARestartBeforeAnyPut) {
  WriteSave({{"nuvo_has_rated", 1}});
  LaunchHome(4);
  const auto enterFromHome = [this] {
    Wait(kBetweenInterstitials);
    Tap("m_RelaxModeBtn");
  };
  const auto goHome = [this] {
    Tap("m_BackBtn");
    WaitForHome();
  };

  enterFromHome();
  WaitForPlay();
  EXPECT_FALSE(Sees("AdClose")) << "the first level of the launch";
  goHome();
  enterFromHome();
  Tap("AdClose");
  WaitForPlay();
  goHome();

  driver->SetPaused(true);
  driver->SetPaused(false);
  enterFromHome();
  WaitForPlay();
  EXPECT_FALSE(Sees("AdClose")) << "the first level after a trip away";

  Wait(kBetweenInterstitials);
  Tap("m_RestartBtn");
  WaitForPlay();
  EXPECT_FALSE(Sees("AdClose")) << "a restart before any put";
  // A single put, even a wrong one, is what makes the next restart show an ad. The time since the
  // last ad was already long enough at the restart before, which showed none.
  PutWrong();
  Wait(1);
  Tap("m_RestartBtn");
  Tap("AdClose");
}

TEST_F(AdsAndRatingJourney, AllStarsLeadToTheStore) {
  PlayUpToTheRatePrompt();
  Tap("m_SubmitBtn");
  EXPECT_THAT(driver->Links(), ElementsAre(StartsWith("https://")));
}

TEST_F(AdsAndRatingJourney, SlidingToFewerStarsLeadsToTheFeedbackMail) {
  PlayUpToTheRatePrompt();
  Wait(1);
  const auto stars = FindAll("/RateStarItem");
  // The drag ends on the third star, at index 2, so fewer than all of them are chosen when Submit
  // is tapped.
  Drag(stars.back().rect.Center(), stars[2].rect.Center());
  Tap("m_SubmitBtn");
  EXPECT_THAT(driver->Links(), ElementsAre(StartsWith("mailto:")));
}

TEST_F(AdsAndRatingJourney, ThePromptWaitsForTheRewardOfTheDaysTasks) {
  LaunchIntoLevel(5);
  Win();
  GoOn();
  // Each task is left one short of its target, so that the next win can bring the reward whose
  // panel has to come before the prompt.
  for (DailyTaskData& task : DailyTaskManager::Instance().GetNowData()->DataDic) {
    task.Progress = task.Config->TargetCount - 1;
  }
  Win();
  WaitForPopup("VideoRewardPanel");
  Wait(3);
  EXPECT_FALSE(HasPopup("RateDialog"));
  Tap("m_ClaimBtn");
  WaitForPopup("RateDialog");
}

TEST_F(AdsAndRatingJourney, TheThirdAdOfALaterDayBringsTheSaleWhichEndsAdsForGood) {
  WriteSave({{"nuvo_has_rated", 1}});
  LaunchIntoLevel(4);
  // The first launch makes the save a day old, so the second one counts as a later day.
  driver->JumpClock(kDay);
  Close();
  LaunchIntoLevel(4);
  for (int ad = 1; ad <= 3; ++ad) {
    if (ad > 1) GoOn();
    Wait(kBetweenInterstitials);
    Win();
    Tap("AdClose");
    Wait(1);
    ASSERT_EQ(HasPopup("NoAdsDialog"), ad == 3);
  }
  Tap("m_BuyBtn");
  Tap("StoreConfirm");
  GoOn();
  EXPECT_FALSE(Sees("SimulatedBanner"));

  // A kill right after the purchase shows that the removal of ads was already stored.
  Kill();
  LaunchIntoLevel(5);
  Wait(kBetweenInterstitials);
  EXPECT_FALSE(Sees("SimulatedBanner"));
  Win();
  EXPECT_FALSE(Sees("AdClose"));
}

}  // namespace
}  // namespace sumweave
