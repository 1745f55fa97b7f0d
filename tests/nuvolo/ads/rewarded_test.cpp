/*
 * Drives the rewarded ad strategies with a scripted list of prices and compares which units are
 * requested and shown. Requests use up the prices in order, so the list has to be read side by
 * side with the expected requests. A price below the floor of the requested unit, such as 1 for
 * r35, makes that load fail. The parameterized cases at the end repeat the life of a video under
 * all the listed strategies.
 */
#include "nuvolo/ads/ads_test.h"

namespace sumweave::Nuvolo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedTest : public AdsTest {
 protected:
  std::string ShownUnit() {
    // The unit is read from the newest reward_ad_show event, so a video has to be ready, or back()
    // would look at an empty or outdated list.
    WatchVideo(0);
    return Values("reward_ad_show", "placement_id").back();
  }
};

TEST_F(RewardedTest, ThePairedFloorLiesAboveBothTheDefaultFillAndWhatVideosHavePaid) {
  struct Case {
    double defaultEcpm;
    int paidAverage;
    const char* floor;
  };
  // A price of 20 leads to r35, but 35 leads to r60, because the floor has to lie strictly above.
  // An average of 70 outweighs the default fill of 20 and gives r200, and 500 still gets r200
  // although that floor lies below it.
  for (const Case& each : {Case{20, 0, "r35"}, {35, 0, "r60"}, {20, 70, "r200"}, {500, 0, "r200"}}) {
    Restart();
    // The stored sum is in currency while floors count per thousand: an average of 70 over two
    // videos is 70 * 2 / 1000 = 0.14.
    Prefs().SetFloat("history_rewards_revenue_csv3", each.paidAverage * 2 / 1000.0f);
    Prefs().SetInt("history_rewards_count_csv3", 2);
    prices = {each.defaultEcpm, 1};
    StartAds(kCsv3, Formats::Rewarded);
    // The floor fails at its price of 1, and a hundred seconds bring no second request for it.
    Wait(100, 0.25);
    EXPECT_THAT(requests, ElementsAre("video", each.floor));
    EXPECT_THAT(Values("ad_request_failed", "request_type"), ElementsAre("0-1"));
  }
}

TEST_F(RewardedTest, ThePairShowsItsBetterVideoAndReloadsThatUnit) {
  // 40 beats 20, so r35 is shown first, and its reload fails at 1. The default video at 20 comes
  // next and reloads at 500. That calls for r200 as its partner, which fills at 250 and loses to
  // 500.
  prices = {20, 40, 1, 500, 250};
  StartAds(kCsv3, Formats::Rewarded);
  Wait(1);
  EXPECT_EQ(ShownUnit(), "r35");
  Wait(1);
  EXPECT_EQ(ShownUnit(), "video");
  Wait(1);
  EXPECT_EQ(ShownUnit(), "video");
  EXPECT_THAT(requests, ElementsAre("video", "r35", "r35", "video", "r200", "video"));
  EXPECT_EQ(Prefs().GetInt("history_rewards_count_csv3"), 3);
  // The three videos shown were worth 40, 20 and 500 per thousand: 560 / 1000 = 0.56.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("history_rewards_revenue_csv3"), 0.56f);
}

TEST_F(RewardedTest, ClimbsUntilAFloorFailsAndStartsAgainWhenTheCacheRunsLow) {
  for (const RemoteValues& strategy : {kRewardedCsv7, kRewardedCsv8}) {
    Restart();
    // 20, 40 and 70 fill the default unit, r35 and r60, and 1 fails r200, which ends the climb.
    prices = {20, 40, 70, 1};
    StartAds(strategy, Formats::Rewarded);
    Wait(5);
    EXPECT_EQ(ShownUnit(), "r60");
    EXPECT_EQ(ShownUnit(), "r35");
    EXPECT_THAT(requests, ElementsAre("video", "r35", "r60", "r200", "r60"));
    // The type is the cycle and the step, both from 0: 0_3 is the fourth request of the first
    // climb and 1_0 the first of the next.
    EXPECT_THAT(Values("ad_request", "request_type"), ElementsAre("0_0", "0_1", "0_2", "0_3", "1_0"));

    // A cycle that fails at once goes on from the default unit's price.
    Wait(0.4);
    EXPECT_EQ(requests.back(), "r35");
    EXPECT_EQ(Values("ad_request", "request_type").back(), "2_0");
  }
}

TEST_F(RewardedTest, TheTwoClimbersCountTheirStepsDifferently) {
  struct Case {
    RemoteValues strategy;
    const char* step;
    const char* floor;
  };
  // From 20, a step of 2 takes the first climber to r35 and the second to r60. Zero and negative
  // steps still move up to r35, and the largest 64-bit step has to end at r200, so it can't be
  // added to an index unchecked.
  for (const Case& each : {Case{kRewardedCsv7, "2", "r35"},
                           {kRewardedCsv8, "2", "r60"},
                           {kRewardedCsv7, "0", "r35"},
                           {kRewardedCsv8, "-7", "r35"},
                           {kRewardedCsv7, "9223372036854775807", "r200"}}) {
    Restart();
    prices = {20, 1};
    StartAds(each.strategy + RemoteValues{{"rewarded_ad_request_step", each.step}}, Formats::Rewarded);
    Wait(0.4);
    EXPECT_THAT(requests, ElementsAre("video", each.floor)) << each.step;
  }
}

TEST_F(RewardedTest, AClimbStopsAtTheCacheLimitWhichOnlyTheSecondClimberTakesFromThePlayersLayer) {
  const RemoteValues limits{{"rewarded_ad_cache_max", "3"},
                            {"rewarded_ad_user_layer", R"([{"cache_size":2}])"}};
  // The first climber stops at the maximum of 3 and ignores the layer, while for the second the
  // layer's 2 goes before the maximum.
  for (const auto& [strategy, count] : {std::pair(kRewardedCsv7, 3u), {kRewardedCsv8, 2u}}) {
    Restart();
    prices = {4, 10, 20, 40};
    StartAds(strategy + limits, Formats::Rewarded);
    Wait(5);
    EXPECT_EQ(requests.size(), count);
  }
}

TEST_F(RewardedTest, NegativeCacheLimitsLeaveTheDefaults) {
  prices = {20, 40, 1};
  // Taken literally, a maximum of -1 would stop the climb at once and a minimum of -1 would keep a
  // new one from starting after the show. The fourth request proves that it did start.
  StartAds(kRewardedCsv7 + RemoteValues{{"rewarded_ad_cache_max", "-1"}, {"rewarded_ad_cache_min", "-1"}},
           Formats::Rewarded);
  Wait(5);
  WatchVideo(0);
  EXPECT_THAT(requests, ElementsAre("video", "r35", "r60", "r35"));
}

TEST_F(RewardedTest, AFloorWinsATieWithTheDefaultUnit) {
  for (const RemoteValues& strategy : {kCsv3, kRewardedCsv7}) {
    Restart();
    prices = {300, 300, 1};
    StartAds(strategy, Formats::Rewarded);
    Wait(5);
    EXPECT_EQ(ShownUnit(), "r200");
  }
}

// The life of a video, which has to hold under every strategy.
class VideoTest : public AdsTest, public testing::WithParamInterface<RemoteValues> {};

INSTANTIATE_TEST_SUITE_P(Strategies, VideoTest, testing::ValuesIn(kRewardedStrategies));

TEST_P(VideoTest, PaysOnlyWhenItWasWatchedToTheEnd) {
  StartAds(GetParam(), Formats::Rewarded);
  // 3.1 and 2.9 seconds lie on either side of the moment at which the reward is earned.
  for (const double seconds : {3.1, 2.9, 3.1}) {
    Wait(5);
    WatchVideo(seconds);
  }
  Wait(5);
  // A video that fails to display still answers the caller, with false, and isn't counted as
  // watched.
  showFault = ShowFault::DisplayFailure;
  ASSERT_TRUE(ShowVideo());
  Wait(5);

  EXPECT_THAT(rewards, ElementsAre(true, false, true, false));
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("Success", "Break", "Success", "Failed"));
  EXPECT_EQ(Values("ad_result", "ad_reward").front(), R"({"Coin":50})");
  EXPECT_EQ(Prefs().GetInt("NuvoloRewardedVideos"), 2);
  EXPECT_FALSE(AdManager::IsAdShown());
  EXPECT_TRUE(AdManager::IsRewardAdReady());
}

TEST_P(VideoTest, IsRefusedWhileNothingFillsAndRetriedWithGrowingWaits) {
  loadFault = LoadFault::NoFill;
  StartAds(GetParam(), Formats::Rewarded);
  // The seven waits add up to 190 seconds, so 200 covers them. From 64 on the wait no longer
  // grows.
  Wait(200, 0.05);
  EXPECT_THAT(RetryWaits(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

  ForgetSent();
  EXPECT_FALSE(ShowVideo());
  EXPECT_THAT(SentNames(), ElementsAre("ad_show", "ad_result", "reward_ad_trigger"));
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("NoAd"));
  // Unlike a display failure, a refused request never reaches the reward callback, not even with
  // false.
  EXPECT_THAT(rewards, IsEmpty());
}

TEST_P(VideoTest, ShowsEvenWhenTheServiceCannotDescribeIt) {
  StartAds(GetParam(), Formats::Rewarded);
  Ads().mediation.describesAds = false;
  Wait(5);
  WatchVideo(4);
  // No unit id can be reported without a description, but the reward doesn't depend on it.
  EXPECT_THAT(Values("ad_show", "ad_unit_id"), IsEmpty());
  EXPECT_THAT(rewards, ElementsAre(true));
}

}  // namespace
}  // namespace sumweave::Nuvolo
