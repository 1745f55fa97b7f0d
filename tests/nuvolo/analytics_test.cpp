#include "nuvolo/analytics/analytics_preference.h"
#include "nuvolo/attribution/attribution_manager.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/publisher_test.h"
#include "nuvolo/push/firebase_message.h"
#include "nuvolo/sdk/nuvolo_settings.h"

namespace sumweave::Nuvolo {
namespace {

using AnalyticsManager::SendEvent;
using AnalyticsTest = PublisherTest;

constexpr char kEventCache[] = "nuvolo_event_cache_key";

TEST_F(AnalyticsTest, WhatIsSentBeforeTheStartWaitsAndIsReplayedInOrder) {
  AnalyticsManager::UserProperty("group", "b");
  SendEvent("first",
            {{"whole", 3}, {"real", 2.0}, {"flag", true}, {"none", {}}, {"member", AdResult::Break}});
  SendEvent("second", "text");
  AnalyticsManager::Purchase({.productId = "lost"});
  // The cache stores an enum member as its number, so the name is already lost when the event is
  // replayed.
  EXPECT_EQ(
      Prefs().GetString(kEventCache),
      R"([{"eventName":"first","parameters":{"whole":3,"real":2.0,"flag":true,"none":null,"member":4}},)"
      R"({"eventName":"second","parameters":{"param":"text"}}])");

  AnalyticsManager::Initialize([] { SendEvent("ready"); });
  AnalyticsManager::Initialize([] { ADD_FAILURE() << "a second start is ignored"; });
  // Starting is asynchronous: nothing goes out before Settle lets the service answer.
  EXPECT_THAT(SentNames(), IsEmpty());
  Settle();
  // Cached events go first, the user property follows although it was set before them, and the
  // callback of the start comes last. The purchase made before the start is dropped.
  EXPECT_THAT(SentNames(), ElementsAre("first", "second", "user_property", "ready"));
  // The replayed member stays 4, where an event sent after the start would carry "Break". Flags
  // and null turn into text here and not in the cache.
  EXPECT_THAT(SentParams("first"),
              ElementsAre(WithPublic(R"("whole":3,"real":2.0,"flag":"True","none":"","member":4)")));
  EXPECT_FALSE(Prefs().HasKey(kEventCache));
  EXPECT_EQ(AnalyticsPreference::GetEventCount("first"), 1);
  EXPECT_TRUE(FirebaseMessage::IsInitialized());
}

TEST_F(AnalyticsTest, TheCacheOutlastsLaunchesInWhichTheServiceDoesNotStart) {
  for (const auto status :
       {std::optional(DependencyStatus::UnavailableOther), std::optional<DependencyStatus>()}) {
    // One status reports a failure and the other is no status at all. Each of the two launches
    // adds its own event, so the cache has to be extended rather than overwritten.
    Services().analytics.script.status = status;
    Start();
    SendEvent("waiting");
    RelaunchWithServices();
  }
  EXPECT_EQ(timesAdsMayStart, 0);
  // The relaunch has put fresh services in place, so the scripted status no longer holds and both
  // events go out.
  Start();
  EXPECT_THAT(SentNames(), ElementsAre("waiting", "waiting"));
  EXPECT_EQ(timesAdsMayStart, 1);
}

TEST_F(AnalyticsTest, ADamagedCacheCountsAsEmpty) {
  // Besides broken JSON these are valid texts of the wrong shape: an object instead of a list,
  // numbers instead of events, and a name that isn't text. The new event has to end up alone in a
  // well-formed list.
  for (const char* damaged : {"[{", "[]", "{}", "[1,2]", R"([{"eventName":[]}])"}) {
    Prefs().SetString(kEventCache, damaged);
    SendEvent("fresh");
    EXPECT_EQ(Prefs().GetString(kEventCache), R"([{"eventName":"fresh","parameters":{}}])") << damaged;
  }
}

TEST_F(AnalyticsTest, EachBackEndGetsItsOwnFormOfAnEvent) {
  // The handler adds a parameter to the public ones, which come before the event's own.
  Hub().OnPublicParamsEvent.Subscribe(listener, [](EventParams& params) { params.Set("coin", 5); });
  Start();
  device.isOnline = false;
  SendEvent("paid", {{"value", 0.1f}, {"result", AdResult::Break}});
  SendEvent("trafficsource", {{"value", 0}});
  SendEvent("ad_impression", {{"value", 0.25}, {"ad_source", "x"}});

  // Being offline gives network_state 0, and the float 0.1f is written as 0.1, without the digits
  // that widening it to double would add.
  EXPECT_THAT(
      SentParams("paid"),
      ElementsAre(R"({"coin":5,"network_state":0,"sdk_version":"2.1.8","value":0.1,"result":"Break"})"));
  // The social network gets no public parameters, and the value moves to _valueToSum behind the
  // others.
  EXPECT_THAT(SentParams("paid", "social"), ElementsAre(R"({"result":"Break","_valueToSum":0.1})"));
  // trafficsource goes out without public parameters, and its value of 0 is left out for the
  // social network.
  EXPECT_THAT(SentParams("trafficsource"), ElementsAre(R"({"value":0})"));
  EXPECT_THAT(SentParams("trafficsource", "social"), ElementsAre("{}"));
  // The social form has a name of its own, gains a currency and drops ad_source.
  EXPECT_THAT(SentParams("AdImpression", "social"),
              ElementsAre(R"({"fb_currency":"USD","_valueToSum":0.25})"));
}

TEST_F(AnalyticsTest, AnEventBeyondTheLimitsIsLoggedAndSentWhole) {
  Start(/*isDebugMode=*/true);
  EventParams params = {{"long", std::string(101, 'x')}};
  // 23 numbers and the long text make 24 parameters. The two public ones, network_state and
  // sdk_version, bring them to 26, one over the limit.
  for (int i = 0; i < 23; ++i) params.Set(fmt::format("p{}", i), i);
  SendEvent("big", params);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Event params is 101, more than the limit 100"),
                                          HasSubstr("Event params is 26, more than the limit 25")));
  EXPECT_THAT(SentParams("big"),
              ElementsAre(AllOf(HasSubstr(std::string(101, 'x')), HasSubstr(R"("p22":22)"))));
}

TEST_F(AnalyticsTest, ASocialNetworkThatFailsToStartCostsNothingElse) {
  Services().social.script.failsToStart = true;
  Start();
  // Level completions and purchases are both reported to the social network when it runs, so these
  // calls try the paths that its failure could break.
  AnalyticsManager::LevelComplete(-1);
  AnalyticsManager::Purchase({.productId = "p"});
  EXPECT_THAT(SentNames(), ElementsAre("purchase"));
  EXPECT_THAT(SentNames("social"), IsEmpty());
}

TEST_F(AnalyticsTest, ADeepLinkNamesTheCampaign) {
  // Both the scheme and the host have to match. An escape such as %20 is decoded and the fragment
  // is cut off, but the incomplete escape in 50% stays as it is, and a pair with a second equals
  // sign is ignored. A link with just an ad is sent, yet leaves the campaign organic.
  const struct {
    const char* target;
    std::vector<std::string> sent;
    const char* campaign;
  } cases[] = {
      {"https://authority?campaign=c1", {}, "organic"},
      {"analysis://elsewhere?campaign=c1", {}, "organic"},
      {"analysis://authority?campaign=c%201&adset=a1#x",
       {R"({"campaign":"c 1","adset":"a1","ad":"null"})"},
       "c 1"},
      {"analysis://authority/?campaign=50%&ad=a=b",
       {R"({"campaign":"50%","adset":"null","ad":"null"})"},
       "50%"},
      {"analysis://authority?ad=x", {R"({"campaign":"null","adset":"null","ad":"x"})"}, "organic"},
  };
  for (const auto& [target, sent, campaign] : cases) {
    RelaunchWithServices();
    ForgetSent();
    Services().social.script.link.targetUrl = target;
    Start();
    EXPECT_EQ(SentParams("trafficsource"), sent) << target;
    // A linked campaign lasts for one launch: after "50%" the last case is back at organic.
    EXPECT_EQ(AttributionManager::GetCampaign(), campaign) << target;
  }
}

TEST_F(AnalyticsTest, AttributionIsOffWithoutAKeyAndRecordsTheFirstCampaignForGood) {
  // Relaunches with the given key and conversion data, sends one revenue event and returns the
  // campaign. Preferences survive the relaunch, which is how an earlier campaign can win over a
  // later one.
  const auto launch = [&](const char* key, std::optional<std::string> conversionData) {
    RelaunchWithServices();
    NuvoloSettings::Instance().AndroidAppsFlyerDevKey = key;
    Services().attribution.script.conversionData = std::move(conversionData);
    Start();
    NuvoEventHandler::TrackRevenueEvent("earned", "USD", 0.0125);
    return AttributionManager::GetCampaign();
  };
  EXPECT_EQ(launch("", R"({"campaign":"unheard"})"), "organic");
  EXPECT_THAT(SentNames("attribution"), IsEmpty());
  EXPECT_EQ(launch("key", std::nullopt), "organic");
  // Revenue is passed on even while the conversion data is missing.
  EXPECT_THAT(SentParams("earned", "attribution"),
              ElementsAre(R"({"af_currency":"USD","af_revenue":"0.0125"})"));
  EXPECT_EQ(launch("key", "{broken"), "organic");
  EXPECT_EQ(launch("key", R"({"campaign":"summer","adset":null,"adgroup_id":7})"), "summer");
  EXPECT_EQ(launch("key", R"({"campaign":"winter"})"), "summer");
  // The list covers the launches so far, so its single entry shows that winter was neither
  // recorded nor sent. The null adset is sent as text, while the numeric id stays a number.
  EXPECT_THAT(SentParams("af_attribution"), ElementsAre(R"({"campaign":"summer","adset":"null","ad":7})"));
}

TEST_F(AnalyticsTest, TheNotificationPermissionIsAskedForUntilGrantedAndTheTokenIsNeverLogged) {
  using enum FirebaseMessage::PermissionResult;
  Services().push.script.messages = {{}, {.from = "a", .to = "b"}};
  Start(/*isDebugMode=*/true);
  std::vector<FirebaseMessage::PermissionResult> results;
  for (const auto answer : {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain,
                            PermissionAnswer::Granted, PermissionAnswer::Denied}) {
    // A refusal doesn't end the asking, not even "don't ask again". After the grant the scripted
    // Denied is no longer consulted, so the fourth result is GRANTED as well.
    Services().push.script.answer = answer;
    FirebaseMessage::RequestPermission([&](auto result) { results.push_back(result); });
    Settle();
  }
  EXPECT_THAT(results, ElementsAre(DENIED, DENIED_APP_OP, GRANTED, GRANTED));
  EXPECT_THAT(logLines, Contains("[NVLog] [FirebaseMessage] from: a to: b "));
  // Debug mode is on, so the log is at its fullest when it is searched for the token.
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("local-push-token"))));
}

}  // namespace
}  // namespace sumweave::Nuvolo
