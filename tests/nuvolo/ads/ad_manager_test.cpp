/*
 * Drives the static ad manager on a simulated network and clock through the AdsTest fixture. A
 * test sets config, prices or faults, calls StartAds, lets time pass with Wait and compares the
 * returned flags with the recorded requests, callbacks and analytics events. Changes to config
 * have to come before StartAds, which hands it to Initialize. Tests that loop over cases call
 * Restart first, so that each case begins on a fresh install.
 */
#include "nuvolo/ads/ads_test.h"

namespace sumweave::Nuvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AdManagerTest : public AdsTest {};

TEST_F(AdManagerTest, RefusesEverythingUntilTheServiceIsReady) {
  Ads().network.script.isNeverReady = true;
  StartAds({}, Formats::All);
  Wait(5);
  ForgetSent();

  EXPECT_TRUE(AdManager::IsInited());
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_FALSE(ShowVideo());
  EXPECT_FALSE(AdManager::ShowAppOpenAd("Start", {}, nullptr));
  // Both refused requests before the app-open one also send a trigger event, while the app-open
  // request sends none: 3 + 3 + 2 events.
  EXPECT_THAT(SentNames(), ElementsAre("interstitial_ad_trigger", "ad_show", "ad_result", "reward_ad_trigger",
                                       "ad_show", "ad_result", "ad_show", "ad_result"));
  EXPECT_THAT(Values("ad_result", "ad_format"), ElementsAre("INTER", "REWARDED", "APPOPEN"));
  EXPECT_THAT(Values("ad_result", "ad_result"), testing::Each("NotInitialize"));
  EXPECT_THAT(requests, IsEmpty());
}

TEST_F(AdManagerTest, ChoosesTheStrategiesFromRemoteConfiguration) {
  // An install day of 3 means that two days have passed, too few for the day 3 entry, so the day 0
  // entry with logic 2 applies. On day 4 three days have passed and logic 3 applies. The day 1
  // entry has no config and must not be picked.
  const RemoteValues byAge{{"inter_config_with_lifecycle",
                            R"([{"day":3,"config":{"logic":3}},{"day":0,"config":{"logic":2}},{"day":1}])"}};
  struct Case {
    RemoteValues remote;
    int installDay;
    const char* interstitial;
    const char* rewarded;
  };
  // The fourth row shows that a single-unit flag beats a strategy number. The last row shows that
  // unreadable JSON is ignored and the plain logic value stays in force.
  const Case cases[] = {
      {{}, 1, "csv7", "csv3"},
      {kCsv7_3 + kRewardedCsv7, 1, "csv7.3", "csv7"},
      {kCsv7_2 + kRewardedCsv8, 1, "csv7.2", "csv8"},
      {kCsv7_3 + kSingleInterstitial + kRewardedCsv8 + kSingleRewarded, 1, "csv1", "csv1"},
      {byAge, 3, "csv7.2", "csv3"},
      {byAge, 4, "csv7.3", "csv3"},
      {kCsv7_2 + RemoteValues{{"inter_config_with_lifecycle", "[{"}, {"ads_config_info", "]"}}, 1, "csv7.2",
       "csv3"},
  };
  for (const Case& each : cases) {
    Restart();
    StartAds(each.remote, Formats::All, each.installDay);
    EXPECT_THAT(Values("user_property", "interstitial_ad_version"), ElementsAre(each.interstitial));
    EXPECT_THAT(Values("user_property", "rewarded_ad_version"), ElementsAre(each.rewarded));
    // REWARDED depends on the key being present, not on the strategy that runs: the fourth row
    // runs csv1 and still expects it.
    EXPECT_EQ(Ads().mediation.Settings().GetOr("disable_auto_retry_ad_formats", ""),
              each.remote.contains("rewarded_ad_cs_config") ? "INTER,REWARDED" : "INTER");
  }
}

TEST_F(AdManagerTest, TheShippedSettingsFillEveryFormat) {
  StartAds(kCsv7_3, Formats::Shipped);
  Wait(30);
  EXPECT_TRUE(AdManager::IsBannerLoaded());
  WatchVideo(4);
  WatchInterstitial();
  EXPECT_THAT(rewards, ElementsAre(true));
  EXPECT_EQ(dismissals, 1);
}

TEST_F(AdManagerTest, RemovedAdsLeaveOnlyVideosAndAreAnnouncedOncePerInstall) {
  AdManager::SetRemoveAdsState(true);
  StartAds(kSingleRewarded, Formats::All);
  // StartAds has already initialised the manager, so this second call must not load anything more.
  AdManager::Initialize({});
  Wait(5);

  EXPECT_THAT(requests, ElementsAre("video"));
  EXPECT_FALSE(ShowInterstitial());
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("RemovedAd"));
  EXPECT_THAT(SentNames("social"), Contains("fb_mobile_complete_registration").Times(1));
  AdManager::SetRemoveAdsState(true);
  EXPECT_THAT(SentNames("social"), Contains("fb_mobile_complete_registration").Times(1));
  EXPECT_TRUE(ShowVideo());
}

TEST_F(AdManagerTest, CapsInterstitialsGloballyAndByPlacement) {
  config.placementsFrequencyCapping = {{"Level", 60}};
  StartAds(kCsv7_3, Formats::Interstitial);
  Wait(20);
  WatchInterstitial();
  // At 29 s after the close the global cap of 30 still refuses, and does so without an event. At
  // 40 s that cap is over, but Level has its own cap of 60.
  Wait(29, 0.1);
  ForgetSent();
  EXPECT_FALSE(ShowInterstitial("Other"));
  EXPECT_THAT(SentNames(), IsEmpty());

  Wait(11, 0.1);
  EXPECT_FALSE(ShowInterstitial("Level"));
  EXPECT_TRUE(ShowInterstitial("Other"));
}

TEST_F(AdManagerTest, BlocksTheFirstInterstitialsOfAListedCampaign) {
  // A campaign listed with 1 and then 3 is blocked 3 times. Names match by exact case, and an
  // entry without a campaign, a negative number or broken JSON blocks nothing.
  const std::pair<const char*, int> cases[] = {
      {R"([{"campaign":"organic","block_num":1},{"campaign":"organic","block_num":3}])", 3},
      {R"([{"campaign":"Organic","block_num":2},{"block_num":2}])", 0},
      {R"([{"campaign":"organic","block_num":-1}])", 0},
      {R"([{"campaign":)", 0},
  };
  for (const auto& [list, blocked] : cases) {
    Restart();
    StartAds({{"inter_block_config", list}}, Formats::Interstitial);
    Wait(5);
    ForgetSent();
    for (int i = 0; i < blocked; ++i) EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(SentNames(), IsEmpty());
    EXPECT_TRUE(ShowInterstitial()) << list;
  }
}

TEST_F(AdManagerTest, AVideosResultGoesToTheOnePendingHandler) {
  prices = {20, 40};
  StartAds(kCsv3, Formats::Rewarded);
  Wait(5);

  // A handler may start the next video, whose own handler must survive.
  ASSERT_TRUE(AdManager::ShowRewardedAd("First", {}, {}, [this](bool) { EXPECT_TRUE(ShowVideo()); }));
  Wait(1);
  CloseAd();
  Wait(4);
  EXPECT_TRUE(engine->IsPaused());
  CloseAd();
  EXPECT_THAT(rewards, ElementsAre(true));
  EXPECT_THAT(Values("reward_ad_over", "request_key"), Not(Contains("")));

  Wait(5);
  ASSERT_TRUE(ShowVideo());
  Wait(4);
  // With the handler dropped, the close of this video must leave rewards at the one earlier entry.
  AdManager::ClearRewardHandler();
  CloseAd();
  EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(AdManagerTest, AnAppOpenAdSharesTheGlobalCap) {
  config.appOpenAdUnitId = "open";
  StartAds(kCsv7_3, Formats::Interstitial);
  const auto show = [this] {
    return AdManager::ShowAppOpenAd("Start", {{"level", 4}}, [this] { ++dismissals; });
  };
  EXPECT_FALSE(show());
  Wait(5);
  ASSERT_TRUE(show());
  Wait(1);
  EXPECT_TRUE(AdManager::IsAdShown());
  EXPECT_EQ(Ads().mediation.Settings().GetOr("custom_data", ""), R"({"level":4,"app_version":"1.0.0"})");
  CloseAd();
  Wait(1);

  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(show());
  EXPECT_FALSE(ShowInterstitial());
  // NoAd comes from the call made before the first load had finished. The refused interstitial
  // adds no result of its own.
  EXPECT_THAT(Values("ad_result", "ad_result"), ElementsAre("NoAd", "Success", "Capping"));
  Wait(30, 0.1);
  EXPECT_TRUE(show());
}

TEST_F(AdManagerTest, OnlyAUnitsFirstLoadWaitsForAHeaderBid) {
  config.amazonRewardedAdId = "slot";
  StartAds(kSingleRewarded, Formats::Rewarded);
  Wait(1);
  WatchVideo(0);
  // The slot is bid for once, ahead of the first load; the load that follows the show goes
  // straight to the unit.
  EXPECT_THAT(requests, ElementsAre("slot", "video", "video"));
  EXPECT_EQ(Ads().mediation.Settings().GetOr("video/bid_response", ""), "320x480");
}

}  // namespace
}  // namespace sumweave::Nuvolo
