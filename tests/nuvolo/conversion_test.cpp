/*
 * Checks the rules that turn player activity into conversion events. A case writes a remote
 * configuration, starts the publisher layer and then raises ad, level or session events directly,
 * with no real ad involved. Counters and sums live in the preferences and outlast a relaunch,
 * while the record of sent events is cleared by Restart, so the counts after a restart cover the
 * new launch alone. Many expectations depend on running totals, so the order and number of the
 * raised events matter.
 */
#include "nuvolo/analytics/analytics_preference.h"
#include "nuvolo/conversion/ad_events.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/publisher_test.h"
#include "nuvolo/sdk/nuvolo_settings.h"

namespace sumweave::Nuvolo {
namespace {

class ConversionTest : public PublisherTest {
 protected:
  void StartWith(std::string_view remoteConfig) {
    // The configuration has to be stored before the start, which sets up the rules from it.
    WriteRemoteConfig(remoteConfig);
    Start();
  }

  // Raises the paid event of an ad the given number of times. The revenue is that of a single
  // impression, so 5 times 0.375 adds 1.875 in all.
  static void Watch(const char* format, int times = 1, double revenue = 0) {
    for (int i = 0; i < times; ++i) {
      EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, {.revenue = revenue, .format = format});
    }
  }

  int TimesSent(std::string_view name, std::string_view to = "analytics") {
    return static_cast<int>(SentParams(name, to).size());
  }
};

TEST_F(ConversionTest, LaunchRulesFollowThePlayerThroughTheFirstDays) {
  const struct {
    // Counted from the launch before, not from the first one.
    double secondsAway;
    std::vector<std::string> sent;
  } launches[] = {
      // The rules run before the defaults are registered, so the very first launch has none.
      {0, {}},
      {kHour, {"nuvolo_app_open"}},
      {12 * kHour,
       {"gg_active_days_2", "gg_consecutive_active_days_2", "day1_rentention", "nuvolo_app_open"}},
      {kHour, {"nuvolo_app_open"}},
      {2 * kDay, {"gg_active_days_3", "nuvolo_app_open"}},
      {4 * kDay, {"nuvolo_app_open"}},
  };
  for (const auto& [secondsAway, sent] : launches) {
    // The third launch comes 13 hours after the first and already counts as day two, so days
    // follow the calendar and not spans of 24 hours. Two days of absence later break the
    // consecutive run but still add a third active day.
    Restart(secondsAway);
    EXPECT_EQ(SentNames(), sent);
  }
}

TEST_F(ConversionTest, ACountingRuleFiresOnceInEachPeriodAndCountsAcrossLaunches) {
  Start();
  Watch("REWARDED", 3);
  Restart(kHour);
  Watch("REWARDED", 4);
  // The rule needs four videos. Three from the first launch and one from this one reach it, and
  // the remaining three don't fire it again on the same day.
  EXPECT_THAT(SentParams("aeo_daily_rewarded"), ElementsAre(WithPublic("")));
  EXPECT_EQ(TimesSent("fb_mobile_add_to_cart", "social"), 1);

  // With the hour from before this makes a full day, so the count begins again: three videos are
  // too few and the fourth fires.
  Restart(23 * kHour);
  Watch("REWARDED", 3);
  EXPECT_EQ(TimesSent("aeo_daily_rewarded"), 0);
  Watch("REWARDED");
  EXPECT_EQ(TimesSent("aeo_daily_rewarded"), 1);
}

TEST_F(ConversionTest, RevenueRulesGatherReportAndReset) {
  NuvoloSettings::Instance().AndroidAppsFlyerDevKey = "key";
  StartWith(R"({
    "ads_troas_config": [{"event_name":"roas","thresold_float":1,"value_rate":2,"af_event_name":"af_roas"}],
    "ads_tcpa_config": [{"event_name":"cpa","thresold_float":1},
                        {"event_name":"cpa_reset","thresold_float":1,"event_reset_sent":true,
                         "event_reset_period":0,"event_value":9},
                        {"event_name":"cpa_later","time_begin":1,"time_end":2},
                        {"thresold_float":0}],
    "impression_event_config": [{"event_name":"dear","thresold_float":0.375,"time_begin":5,"time_end":5},
                                {"event_name":"dearer","thresold_float":0.5}]})");
  // 0.375 and its multiples are exact in binary, so neither the sums nor the comparison with a
  // threshold suffers from rounding.
  Watch("BANNER", 5, 0.375);

  // The third ad brings the sum to 1.125, past the threshold of 1. The rate of 2 makes that 2.25,
  // and the sum starts again from zero.
  EXPECT_THAT(SentParams("roas"), ElementsAre(WithPublic(R"("currency":"USD","value":2.25)")));
  EXPECT_THAT(SentParams("af_roas", "attribution"),
              ElementsAre(R"({"af_currency":"USD","af_revenue":"2.25"})"));
  // What the last two ads brought after the reset: 2 * 0.375.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("roas_value"), 0.75f);
  // This sum isn't reset, so it stays past 1 from the third ad on, at 1.125, 1.5 and 1.875, and
  // each of those ads sends the event.
  EXPECT_EQ(TimesSent("cpa"), 3);
  // With a reset after sending, the two ads left reach just 0.75. The configured event_value of 9
  // replaces the gathered sum.
  EXPECT_THAT(SentParams("cpa_reset"), ElementsAre(WithPublic(R"("currency":"USD","value":9.0)")));
  // One rule's time has not begun, one has no name, and one asks for more than an impression
  // brings.
  EXPECT_EQ(TimesSent("cpa_later") + TimesSent("") + TimesSent("dearer"), 0);
  // An impression worth exactly the threshold counts. Equal begin and end times set no limit, or
  // the rule would be silent on the first day.
  EXPECT_EQ(TimesSent("dear"), 5);
  EXPECT_EQ(TimesSent("af_ad_revenue", "attribution"), 5);
}

TEST_F(ConversionTest, AHiddenRuleSendsNothingButUnlocksAnother) {
  StartWith(R"({"count_event_config": [
    {"id":"Level","event_name":"shown","is_single":true,"pre_events":[{"event_name":"hidden","send_threshold":2}]},
    {"id":"Level","event_name":"hidden","is_hide":true,"fb_map_event":"AddedToCart"},
    {"id":"level","event_name":"wrong_case"},
    {"id":"Level","event_name":"boss","is_id":true,"thresold_int":40}]})");
  AnalyticsManager::LevelComplete(1);
  AnalyticsManager::LevelComplete(2);
  EXPECT_THAT(SentNames(), IsEmpty());
  // By now hidden has been counted twice, which unlocks shown. The rule boss compares its 40 with
  // the level number itself, not with a count of levels.
  AnalyticsManager::LevelComplete(40);
  EXPECT_THAT(SentNames(), ElementsAre("boss", "shown"));
  // The mapped social event of a hidden rule is held back too, while the general level event goes
  // out for all three levels.
  EXPECT_EQ(TimesSent("fb_mobile_add_to_cart", "social"), 0);
  EXPECT_EQ(TimesSent("fb_mobile_level_achieved", "social"), 3);
  // Counts completions, so finishing level 40 adds one.
  EXPECT_EQ(Prefs().GetInt("NuvoloLevels"), 3);
}

TEST_F(ConversionTest, AFillCountsOnceForEachFloorItReaches) {
  StartWith(R"({"ads_troas_config": [
    {"event_name":"a","pre_ecpm":[{"format":1,"ecpm":3},{"format":1,"ecpm":5}]},
    {"event_name":"b","pre_ecpm":[{"format":1,"ecpm":3},{"format":1,"ecpm":6},{"format":0,"ecpm":1}]}]})");
  // A revenue of 0.005 is 5 per thousand, which reaches the floors 3 and 5 but not 6.
  EventManager::TriggerAdRequestEvent("ad_filled", {.format = "REWARDED", .revenue = 0.005});
  // This would reach all the rewarded floors with its 9, but a request isn't a fill.
  EventManager::TriggerAdRequestEvent("ad_request", {.format = "REWARDED", .revenue = 0.009});
  // Both rules list floor 3, and the one fill may still be counted just once for it.
  EXPECT_EQ(Prefs().GetInt("nuvolo_1_fill_3"), 1);
  EXPECT_EQ(AnalyticsPreference::GetAdFillEcpmCount(1, 6) + AnalyticsPreference::GetAdFillEcpmCount(0, 1), 0);
  Watch("BANNER");
  EXPECT_EQ(TimesSent("a"), 1);
  // Its floor of 3 was reached, but a rule needs all the floors it lists.
  EXPECT_EQ(TimesSent("b"), 0);
}

TEST_F(ConversionTest, EightFullScreenAdsInOneDayUnlockTheirEventForGood) {
  // The negative number is no usable limit, so eight ads remain the condition.
  StartWith(R"({"daily_fullscreen_iap": -3})");
  Watch("INTER", 7);
  Restart(kDay);
  Watch("INTER", 4);
  Watch("BANNER", 4);
  Watch("REWARDED", 3);
  // Seven ads from the day before don't carry over, and banners aren't full-screen ads. Four
  // interstitials and three videos make seven, one too few.
  EXPECT_EQ(TimesSent("aeo_revenue_fullscreen_iap"), 0);
  Watch("REWARDED");
  EXPECT_EQ(TimesSent("aeo_revenue_fullscreen_iap"), 1);
  Restart(kDay);
  // Once unlocked, the first ad of a later day is enough, and the event carries that ad's revenue.
  Watch("INTER", 1, 0.5);
  EXPECT_THAT(SentParams("aeo_revenue_fullscreen_iap"),
              ElementsAre(WithPublic(R"("currency":"USD","value":0.5)")));
}

TEST_F(ConversionTest, DamagedRulesAndCountersCostOnlyTheirEvents) {
  // One list is a text that doesn't parse, and one number is far outside the range of an integer.
  // The intact rule beside them has to keep working.
  StartWith(R"({"ads_troas_config": [{"event_name":"kept"}], "count_event_config": "[{",
                "active_event_config": {"accrue_days_threshold": 1e99}})");
  // Another increment of these counters would overflow, so they have to be held at the limit.
  for (const char* key : {"kept_frequency", "NuvoloActiveDays", "NuvoloInterstitials"})
    Prefs().SetInt(key, INT32_MAX);
  // A text stands where a number is expected, and the next one can't be read as a time.
  Prefs().SetString("kept_value", "much");
  Prefs().SetString("NuvoloAppFirstOpen", "?");
  Restart(kDay);
  Watch("INTER");
  EXPECT_THAT(SentNames(), ElementsAre("ad_impression", "kept", "interstitial_ad_impression"));
}

TEST_F(ConversionTest, AdEventsCarryTheirParametersInOrder) {
  Start();
  AdReport ad = {.unitId = "u",
                 .revenue = 0.001,
                 .source = "net",
                 .format = "REWARDED",
                 .placement = "p",
                 .waterfall = "w",
                 .requestKey = "k",
                 .rewardData = "r",
                 .cacheSize = 0,
                 .storageTime = 4,
                 .impressionTime = 9};
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::Display, ad);
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad);
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad);
  // The reason is cut into pieces of 100 characters. The first piece ends just before the é, which
  // takes two bytes in UTF-8 and has to arrive whole in the second.
  ad.failReason = std::string(100, 'x') + "é";
  EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad);

  EXPECT_THAT(SentNames(), ElementsAre("ad_impression", "reward_ad_impression", "reward_ad_over", "ad_result",
                                       "ad_result", "reward_ad_display_faile"));
  EXPECT_THAT(
      SentParams("ad_impression"),
      ElementsAre(WithPublic(R"("currency":"USD","value":0.001,"ad_source":"net",)"
                             R"("ad_platform":"nuvolo_mediation","ad_format":"REWARDED","ad_unit_name":"u",)"
                             R"("ad_placement":"p","ad_waterfall":"w","request_key":"k","success_num":0)")));
  EXPECT_THAT(SentParams("reward_ad_over"),
              ElementsAre(WithPublic(R"("impression_scene":"p","request_key":"k","placement_id":"u",)"
                                     R"("impression_time":9,"network_name":"net","rewarded":"False")")));
  // Both results begin with the same four parameters. After them the order differs, and the
  // comparison is of text, so the order counts.
  const std::string head =
      R"("ad_format":"REWARDED","ad_unit_id":"u","ad_placement":"p","ad_platform":"net",)";
  EXPECT_THAT(
      SentParams("ad_result"),
      ElementsAre(
          WithPublic(head + R"("ad_waterfall":"w","request_key":"k","ad_reward":"r","ad_result":"Break")"),
          WithPublic(head + R"("ad_result":"Failed","ad_waterfall":"w","request_key":"k","fail_reason_0":")" +
                     std::string(100, 'x') + R"(","fail_reason_1":"é","ad_reward":"r")")));
}

TEST_F(ConversionTest, TheRewardedHistoryKeepsTenLaunchesAndLeavesADamagedTextAlone) {
  // One number for each launch, oldest first. When ten are stored, the new launch pushes out the
  // first, and a text with a part that isn't a number stays untouched.
  const std::pair<const char*, const char*> cases[] = {
      {"", "2"}, {"1-2-3-4-5-6-7-8-9-10", "2-3-4-5-6-7-8-9-10-2"}, {"1-x-3", "1-x-3"}};
  for (const auto& [before, after] : cases) {
    Prefs().SetString("rewarded_session_count", before);
    Restart();
    EventManager::SessionStart();
    Watch("REWARDED", 2);
    EXPECT_EQ(Prefs().GetString("rewarded_session_count"), after);
  }
}

TEST_F(ConversionTest, TheRewardedCacheSizeGoesByTheBusiestRecentLaunch) {
  // The first layer looks at the two launches before this one, with 5 and 0 videos, and 5 lies
  // between 4 and 10. A negative session count matches nothing, so the next layer's 2 applies. A
  // layer without a size leaves the configured maximum of 7, and where the size is negative and
  // the maximum too large for 32 bits, the default of 4 remains.
  const std::pair<const char*, int> cases[] = {
      {R"("rewarded_ad_user_layer": [{"session_count":2,"min_threshold":4,"max_threshold":10,"cache_size":6}])",
       6},
      {R"("rewarded_ad_user_layer": [{"session_count":-1,"min_threshold":4,"cache_size":6},{"cache_size":2}])",
       2},
      {R"("rewarded_ad_user_layer": [{"min_threshold":6}], "rewarded_ad_cache_max": 7)", 7},
      {R"("rewarded_ad_user_layer": [{"cache_size":-1}], "rewarded_ad_cache_max": 99999999999)", 4},
  };
  for (const auto& [members, size] : cases) {
    Prefs().SetString("rewarded_session_count", "9-2-5-0");
    // The doubled braces are literal ones, so the members end up inside a JSON object.
    WriteRemoteConfig(fmt::format("{{{}}}", members));
    Restart();
    EventManager::SessionStart();
    // The running launch must not count: its 11 videos would exceed the first layer's maximum of
    // 10.
    Watch("REWARDED", 11);
    EXPECT_EQ(EventManager::RewardedAdsCacheMax(), size) << members;
  }
}

}  // namespace
}  // namespace sumweave::Nuvolo
