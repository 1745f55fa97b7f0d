/*
 * Tests how the interstitial strategies load, cache, retry and show ads. The first fixture scripts
 * prices and faults to follow the order of requests: a cycle asks for a floor unit, climbs to a
 * higher one after a fill and ends at a failed climb. The second fixture starts with loaded ads
 * and runs the life of a show under four strategies. Where the single-unit strategy behaves
 * differently, the expectations branch on IsSingleUnit.
 */
#include "nuvolo/ads/ads_test.h"

namespace sumweave::Nuvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const RemoteValues kNoFloors{{"ads_config_info", "{}"}};

class InterstitialTest : public AdsTest {};

TEST_F(InterstitialTest, ClimbsAboveEveryFillAndShowsTheBestAd) {
  // One price is used per request: inter fills at 50 and i70 at 75, but 80 is too little for i100,
  // which ends the first cycle with two ads. Then i70 fills at 400 and i350 fails at 1, which adds
  // one more ad.
  prices = {50, 75, 80, 400, 1, 12};
  StartAds(kCsv7, Formats::Interstitial);
  Wait(5);

  // The second cycle starts below the best revenue, 75; its fill beats every floor, so the top one is next.
  EXPECT_THAT(requests, ElementsAre("inter", "i70", "i100", "i70", "i350"));
  EXPECT_THAT(Values("ad_request", "request_type"), ElementsAre("0_0", "0_1", "0_2", "1_0", "1_1"));
  EXPECT_THAT(Values("winner_result", "cache_size"), ElementsAre("2", "1"));
  // Index 2 is the third fill, the ad worth 400. The key has to be read before ForgetSent drops
  // the events.
  const std::string bestKey = Values("ad_filled", "request_key").at(2);

  ForgetSent();
  ASSERT_TRUE(ShowInterstitial());
  EXPECT_THAT(SentNames(), ElementsAre("ad_show", "interstitial_ad_trigger", "interstitial_ad_show"));
  EXPECT_THAT(Values("ad_show", "request_type"), ElementsAre("1_0"));
  EXPECT_THAT(Values("interstitial_ad_trigger", "cache"), ElementsAre("3"));
  EXPECT_THAT(Values("interstitial_ad_show", "request_key"), ElementsAre(bestKey));
}

TEST_F(InterstitialTest, StartsFromTheStoredHistoryInSinglePrecision) {
  // Revenue is stored per single ad, so 0.045 means a price of 45, and the highest floor not above
  // it is i40. As a float 0.04 lies slightly under 0.04, so i40 is out of reach and i30 is asked
  // for. A value of 0.001 is below the whole table and gets the lowest floor, i3.
  for (const auto& [stored, floor] : {std::pair(0.045f, "i40"), {0.04f, "i30"}, {0.001f, "i3"}}) {
    Restart();
    // The value goes in between Restart, which clears the storage, and StartAds, which picks the
    // first floor from it.
    Prefs().SetFloat("history_max_INTER_revenue_2", stored);
    StartAds(kCsv7, Formats::Interstitial);
    EXPECT_THAT(requests, ElementsAre(floor));
  }
}

TEST_F(InterstitialTest, BacksOffWhileNothingFills) {
  const std::vector<int> upTo64{2, 4, 8, 16, 32, 64, 64};
  for (const auto& [strategy, waits] : {std::pair(kSingleInterstitial, upTo64),
                                        {kCsv7, upTo64},
                                        {kCsv7_2, upTo64},
                                        {kCsv7_3, {2, 4, 8, 16, 16}}}) {
    Restart();
    loadFault = LoadFault::NoFill;
    StartAds(strategy, Formats::Interstitial);
    // The seven waits add up to 190 seconds, so 200 are enough to see them all. The small step
    // keeps the measured gaps close to the real waits, which RetryWaits rounds down.
    Wait(200, 0.05);
    EXPECT_THAT(RetryWaits(waits.size()), ElementsAreArray(waits));
  }
}

TEST_F(InterstitialTest, KeepsOneRetryChainHoweverLongNothingFills) {
  for (const auto& [strategy, longestWait] : {std::pair(kCsv7, 64), {kCsv7_2, 64}, {kCsv7_3, 16}}) {
    Restart();
    prices = {50, 1};
    StartAds(strategy, Formats::Interstitial);
    Wait(2);
    loadFault = LoadFault::NoFill;
    Wait(3600, 1);
    requests.clear();
    Wait(3600, 1);
    const int expiryChecks = 12;
    // With a longest wait of 64 the limit is 56 + 12 = 68 requests an hour, and with 16 it is 225
    // + 12 = 237. A second retry chain running beside the first would go well over it.
    EXPECT_LE(std::ranges::count(requests, "inter"), 3600 / longestWait + expiryChecks);
  }
}

TEST_F(InterstitialTest, WithoutFloorsEachStrategyKeepsItsOwnNumberOfAdsEvenAfterTheyExpire) {
  const RemoteValues sizeOne{{"inter_config_with_lifecycle", R"([{"day":0,"config":{"logic":2,"size":1}}])"}};
  // The late default strategy expects 0 because its default unit is first asked for after a failed
  // climb, and without floors there is none to fail.
  for (const auto& [strategy, count] : {std::pair(kCsv7, 3u), {kCsv7_2, 3u}, {sizeOne, 1u}, {kCsv7_3, 0u}}) {
    Restart();
    StartAds(strategy + kNoFloors, Formats::Interstitial);
    Wait(1810, 1);
    EXPECT_THAT(requests, SizeIs(count));
    // The ads expire within this stretch and are replaced one for one, so three requests become
    // six while the cache still holds three.
    Wait(310, 1);
    EXPECT_THAT(requests, SizeIs(2 * count));
    EXPECT_EQ(Ads().library.CachedAdCount(), count);
  }
}

TEST_F(InterstitialTest, LoadingComesToRestWhateverTheRemoteValues) {
  // The network knows no floor for these units, so they always fill and the top is never reached.
  const RemoteValues hollowFloors{
      {"ads_config_info", R"({"interstitial":[{"ecpm":350,"aid":"high"},{"ecpm":150,"aid":"low"}]})"}};
  // Without a history no load counts as a climb, so no failed climb ends the cycle.
  const RemoteValues noHistory{{"history_ad_cache_size", "0"}};
  for (const RemoteValues& remote :
       {kCsv7 + hollowFloors, kCsv7_2 + hollowFloors, kCsv7_3 + hollowFloors, kCsv7_3 + noHistory}) {
    Restart();
    StartAds(remote, Formats::Interstitial);
    Wait(200, 0.25);
    requests.clear();
    Wait(60, 0.25);
    EXPECT_EQ(requests.size(), 0u);
    // The quiet minute must come from a filled cache, not from loading that has given up.
    EXPECT_TRUE(ShowInterstitial());
  }
}

TEST_F(InterstitialTest, NegativeSizesAndTimeOutsLeaveTheDefaults) {
  const RemoteValues negative{
      {"inter_config_with_lifecycle", R"([{"day":0,"config":{"logic":2,"size":-1}}])"},
      {"default_interstitial_cache_size", "-1"},
      {"loading_task_timeout", "-1"}};
  StartAds(negative + kNoFloors, Formats::Interstitial);
  // The loads have only just been requested. A show is what looks for loads that take too long, so
  // a time-out of -1 taken literally would cancel them here.
  ShowInterstitial();
  Wait(5);
  EXPECT_EQ(Ads().library.CachedAdCount(), 3u);
  EXPECT_THAT(SentNames(), Not(Contains("loading_task_timeout")));
}

TEST_F(InterstitialTest, AShowCancelsALoadThatHasBeenSilentForTooLong) {
  loadFault = LoadFault::Silence;
  StartAds(kCsv7, Formats::Interstitial);
  // The load already requested stays silent, while the one that replaces it will be answered.
  loadFault = LoadFault::None;
  clock.Advance(599);
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_THAT(SentNames(), Not(Contains("loading_task_timeout")));

  // This brings the wait to the limit of 600 seconds, at which the next show cancels the load. The
  // first retry follows after 2 seconds, so the 3 seconds below are enough for a new ad.
  clock.Advance(1);
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_THAT(Values("loading_task_timeout", "ad_unit_id"), ElementsAre("inter"));
  EXPECT_THAT(Values("ad_request_failed", "fail_reason"),
              ElementsAre("The loading task is cancelled for timeout."));
  Wait(3);
  EXPECT_TRUE(ShowInterstitial());
}

TEST_F(InterstitialTest, TheDefaultCacheFeedsTheFirstCycleAndAFailedCycleClimbsFromIt) {
  // The two default loads fill at 20 and 5. The first cycle starts from the best of them with i20,
  // which fails at 1, and the failed cycle then climbs from 20 to i30.
  prices = {20, 5, 1, 1};
  StartAds(kCsv7_2 + RemoteValues{{"default_interstitial_cache_size", "2"}}, Formats::Interstitial);
  Wait(2);

  EXPECT_THAT(requests, ElementsAre("inter", "inter", "i20", "i30"));
  EXPECT_THAT(Values("ad_request", "request_type"), ElementsAre("10-0", "10-0", "1_0", "1_1"));
  // The second default ad, worth 5, is kept as revenue per single ad.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("history_max_INTER_revenue_1_df"), 0.005f);
  ASSERT_TRUE(ShowInterstitial());
  EXPECT_THAT(Values("interstitial_ad_show", "ad_load_state"), ElementsAre("Stop"));
}

TEST_F(InterstitialTest, TheLateDefaultProcessStartsAtTheFirstFailedClimb) {
  Prefs().SetFloat("history_max_INTER_revenue_0", 0.045f);
  // From the stored 0.045 the cycle asks for i40, which fills at 45, and then i50, which fails at
  // 1. That failed climb starts the default process, whose inter fills at 8.
  prices = {45, 1, 8, 1, 1};
  StartAds(kCsv7_3, Formats::Interstitial);
  Wait(3.5);

  // The failed second cycle climbs from the default ad's 8 instead of asking for that unit again.
  EXPECT_THAT(requests, ElementsAre("i40", "i50", "inter", "i40", "i10"));
  EXPECT_THAT(Values("ad_request", "request_type"), ElementsAre("1_0", "1_1", "10-0", "1_0", "1_1"));
  EXPECT_THAT(SentNames(), Not(Contains("winner_result")));
}

TEST_F(InterstitialTest, ReportsThatItIsWaitingToRetry) {
  loadFault = LoadFault::NoFill;
  StartAds(kCsv7_3, Formats::Interstitial);
  // This request meets the first load still under way. A second later that load has failed and the
  // retry is pending, which gives the other state.
  ShowInterstitial();
  Wait(1);
  ShowInterstitial();
  EXPECT_THAT(Values("ad_result", "ad_load_state"), ElementsAre("BASE", "Wait"));
}

TEST_F(InterstitialTest, FloorsGoOnAfterTheirCycleAskedForTheDefaultUnitBesideTheDefaultProcess) {
  // A history of one worthless default ad makes the next cycle start with the default unit.
  Prefs().SetFloat("history_max_INTER_revenue_0", 0.045f);
  // The last price repeats, so later loads draw 25 and i20 is the highest floor that can fill.
  prices = {45, 1, 0, 25};
  StartAds(kCsv7_3 + RemoteValues{{"history_ad_cache_size", "1"}}, Formats::Interstitial);
  Wait(10);
  ASSERT_THAT(requests, ElementsAre("i40", "i50", "inter", "inter"));

  Wait(300, 0.5);
  EXPECT_THAT(requests, Contains("i20"));
}

TEST_F(InterstitialTest, OnlyTheLateDefaultStrategyLeavesOutTheUnreportedNetwork) {
  // The strategies differ in the analytics event alone: the ad is shown and calls back once under
  // both.
  for (const auto& [strategy, impressions] : {std::pair(kCsv7_2, 1u), {kCsv7_3, 0u}}) {
    Restart();
    Ads().network.script.networkName = "QuillbayAds";
    StartAds(strategy, Formats::Interstitial);
    Wait(5);
    WatchInterstitial();
    EXPECT_THAT(Values("ad_impression", "ad_source"), SizeIs(impressions));
    EXPECT_EQ(dismissals, 1);
  }
}

// The life of a show, which has to hold under every strategy.
class InterstitialShowTest : public AdsTest, public testing::WithParamInterface<RemoteValues> {
 protected:
  // Loads the video along with the interstitial, because one of the tests needs both, and drops
  // the events of the start so that a test sees those of its own shows.
  InterstitialShowTest() {
    StartAds(GetParam(), Formats::All);
    Wait(20);
    ForgetSent();
  }

  bool IsSingleUnit() const { return GetParam() == kSingleInterstitial; }
};

INSTANTIATE_TEST_SUITE_P(Strategies, InterstitialShowTest, testing::ValuesIn(kInterstitialStrategies));

TEST_P(InterstitialShowTest, PausesTheAppAfterTheDelayAndCallsBackAtTheClose) {
  ASSERT_TRUE(ShowInterstitial());
  EXPECT_FALSE(ShowInterstitial());
  Wait(0.4);
  EXPECT_FALSE(AdManager::IsAdShown());
  // Well beyond the watchdog's time, which must leave a show alone once its ad has appeared.
  Wait(10);
  EXPECT_TRUE(engine->IsPaused());
  EXPECT_TRUE(AdManager::IsAdShown());
  EXPECT_EQ(dismissals, 0);

  CloseAd();
  EXPECT_FALSE(engine->IsPaused());
  EXPECT_FALSE(AdManager::IsAdShown());
  // The extra time would reveal a second callback for the same show.
  Wait(5);
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("Success"));
  EXPECT_THAT(Values("interstitial_ad_impression", "request_key"),
              ElementsAreArray(Values("interstitial_ad_show", "request_key")));
}

TEST_P(InterstitialShowTest, ADisplayFailureCallsBackAndStartsNoCap) {
  showFault = ShowFault::DisplayFailure;
  ASSERT_TRUE(ShowInterstitial());
  Wait(5);
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("Failed"));
  // Accepted at once, although the cap is 30 seconds: an ad that was not displayed does not start
  // it.
  EXPECT_TRUE(ShowInterstitial());
}

TEST_P(InterstitialShowTest, TheWatchdogEndsAShowThatNeverAppears) {
  showFault = ShowFault::Silence;
  ASSERT_TRUE(ShowInterstitial());
  // The watchdog fires between 1.4 and 1.6 seconds after the request, a time that includes the
  // delay of 0.5. The single unit has no watchdog, so its show stays open and no failure is
  // reported.
  Wait(1.4);
  EXPECT_EQ(dismissals, 0);
  Wait(0.2);
  EXPECT_EQ(dismissals, IsSingleUnit() ? 0 : 1);
  EXPECT_EQ(AdManager::IsAdShown(), IsSingleUnit());
  EXPECT_THAT(Values("cached_ad_show_fail", "ad_placement"), SizeIs(dismissals));
}

TEST_P(InterstitialShowTest, TheResumeMakesUpForALostCloseAndReportsItWithItsKey) {
  showFault = ShowFault::LostClose;
  WatchInterstitial();
  Wait(0.6);
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(AdManager::IsAdShown());
  // The single-unit strategy sends no result for a replayed close, so its list of keys is expected
  // to be empty.
  const auto keys =
      IsSingleUnit() ? std::vector<std::string>() : Values("interstitial_ad_show", "request_key");
  EXPECT_EQ(Values("ad_result", "request_key"), keys);
  EXPECT_FALSE(ShowInterstitial()) << "the cap counts from the replayed close";
}

TEST_P(InterstitialShowTest, ALateCloseDoesNotCallBackAgain) {
  showFault = ShowFault::LateClose;
  WatchInterstitial();
  Wait(5);
  EXPECT_EQ(dismissals, 1);
  // The resume has already called back when the late close arrives. Under csv7.3 that close is
  // reported a second time, under the other two cached strategies it is not, and the single unit
  // reports neither.
  const size_t reports = IsSingleUnit() ? 0 : GetParam() == kCsv7_3 ? 2 : 1;
  EXPECT_THAT(Values("ad_result", "ad_result"), SizeIs(reports));
}

TEST_P(InterstitialShowTest, TheResumeAfterAVideoLeavesThatShowAlone) {
  WatchInterstitial();
  // Longer than the cap of 30 seconds, so that the last request can be refused for no reason but
  // the video.
  Wait(40, 0.1);
  ForgetSent();

  showFault = ShowFault::LateClose;
  WatchVideo(4);
  Wait(1);
  // The app has resumed, but the video's close is still on its way. The handling that makes up for
  // a lost interstitial close must neither end this show nor report a result for it.
  EXPECT_TRUE(AdManager::IsAdShown());
  EXPECT_THAT(Values("ad_result", "ad_format"), IsEmpty());
  Wait(2);
  EXPECT_THAT(Values("ad_result", "ad_format"), ElementsAre("REWARDED"));
  EXPECT_TRUE(ShowInterstitial()) << "a video starts no cap";
}

}  // namespace
}  // namespace sumweave::Nuvolo
