/*
 * Walks the rating prompt through its schedule on a clock the tests move themselves.
 * IsPromptedAfter reports whether a finished game raises the review event, SetRated records the
 * player's answer, and later calls show what that answer did to the schedule. The schedule is kept
 * across a restart.
 */
#include "nuvolo/publisher_test.h"
#include "nuvolo/rate/rate_manager.h"

namespace sumweave::Nuvolo {
namespace {

class RateTest : public PublisherTest {
 protected:
  RateTest() { Start(); }

  bool IsPromptedAfter(int completedGames) {
    Object dialog;
    bool isPrompted = false;
    // The handler writes to a local by reference, so it is subscribed under an object that lives
    // no longer than that local.
    Hub().OnShowRateReviewFlowEvent.Subscribe(dialog, [&] { isPrompted = true; });
    RateManager::ShowRateReviewFlow(completedGames, /*skipFirstLevel=*/true);
    return isPrompted;
  }
};

TEST_F(RateTest, EachPostponementMovesToTheNextStepUntilNoneIsLeft) {
  EXPECT_FALSE(IsPromptedAfter(1));
  EXPECT_FALSE(IsPromptedAfter(2));
  EXPECT_TRUE(IsPromptedAfter(3));
  EXPECT_FALSE(RateManager::HasFirstShowRate());
  RateManager::SetRated(RateResult::Skip, 3, true);
  EXPECT_TRUE(RateManager::HasFirstShowRate());
  // This stops an hour short of three days, so the 50 games played since the skip at 3 are not
  // enough. The hour given to Restart below makes up the rest.
  clock.Advance(3 * kDay - kHour);
  EXPECT_FALSE(IsPromptedAfter(53));

  Restart(kHour);
  EXPECT_FALSE(IsPromptedAfter(53)) << "never at the first game of a launch";
  EXPECT_FALSE(IsPromptedAfter(52));
  EXPECT_TRUE(IsPromptedAfter(53));
  RateManager::SetRated(RateResult::Skip, 53, true);
  clock.Advance(7 * kDay);
  EXPECT_TRUE(IsPromptedAfter(103));
  RateManager::SetRated(RateResult::Skip, 103, true);
  clock.Advance(99 * kDay);
  EXPECT_FALSE(IsPromptedAfter(9999));
  EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(RateTest, ARatingOpensTheStoreOrTheMailAndEndsTheSchedule) {
  // The first game of a launch never prompts, so this call uses it up and its result is ignored.
  IsPromptedAfter(1);
  RateManager::SetRated(RateResult::NotFullStar, 3, false);
  EXPECT_FALSE(IsPromptedAfter(9999));
  EXPECT_TRUE(RateManager::HasFirstShowRate());
  RateManager::SetRated(RateResult::NotFullStar, 3, true);
  RateManager::SetRated(RateResult::FullStar, 3, true);
  EXPECT_THAT(device.openedUrls, ElementsAre(testing::StartsWith("mailto:"),
                                             "https://example.org/store/details?id=org.example.sumweave"));
}

TEST_F(RateTest, OneBadStepKeepsTheWholeSchedule) {
  RateManager::UpdateInterval(";1,,2;7,0;");
  // None of these replaces the steps set above: two hold no step, the others have a step with one
  // number, three numbers, a letter or a number too large for 32 bits. The good step "5,0" beside
  // a bad one is not taken either.
  for (const char* text : {"", ";", "5,0;6", "5,0;6,1,2", "5,x", "5,99999999999"}) {
    RateManager::UpdateInterval(text);
    EXPECT_THAT(RateManager::IntervalList(), ElementsAre(Interval{1, 2}, Interval{7, 0})) << text;
  }
}

TEST_F(RateTest, DamagedNumbersStartTheScheduleAgain) {
  for (const char* key : {"nuvo_rate_count", "nuvo_last_rate_day", "nuvo_last_rate_level"})
    Prefs().SetInt(key, INT32_MIN);
  IsPromptedAfter(1);
  EXPECT_TRUE(IsPromptedAfter(3));
  RateManager::SetRated(RateResult::Skip, 3, true);
  EXPECT_TRUE(RateManager::HasFirstShowRate());
}

}  // namespace
}  // namespace sumweave::Nuvolo
