/*
 * Drives the remote configuration through a file that plays the server. Start initializes and
 * fetches, a later change to the file arrives as a real-time update, and the activated values are
 * kept in remote-activated.json for the next launch. The fixture notes the events in the order
 * they come, so most checks compare that list with the values then readable.
 */
#include "engine/core/files.h"
#include "nuvolo/publisher_test.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "services/local/text_map_file.h"
#include "support/fuzzing.h"

namespace sumweave::Nuvolo {
namespace {

using namespace FirebaseRemoteConfig;

class RemoteConfigTest : public PublisherTest {
 protected:
  RemoteConfigTest() { Listen(); }

  // Called again after a relaunch, which needs its own subscriptions. The list is emptied first,
  // so it holds one launch only.
  void Listen() {
    heard.clear();
    Hub().OnRemoteConfigInitializedEvent.Subscribe(listener, [this] { heard.push_back("initialized"); });
    Hub().OnRemoteConfigDataFetchedEvent.Subscribe(
        listener, [this](bool success) { heard.push_back(success ? "fetched" : "gave up"); });
    Hub().OnRemoteConfigUpdatedEvent.Subscribe(listener, [this](const auto& keys) {
      heard.push_back(fmt::format("updated {}", fmt::join(keys, " ")));
    });
  }

  std::vector<std::string> heard;
};

TEST_F(RemoteConfigTest, TheServerBeatsTheGameWhichBeatsThePublisher) {
  Hub().OnDefaultRemoteConfigEvent.Subscribe(listener, [](RemoteDefaults& defaults) {
    defaults = {{"ads_config_info", "game's"}, {"interstitial_logic_config", 3}};
  });
  // Each key tests one rule: 1 beats the game's 3, a null leaves the lower value of 600 standing,
  // and a text where a number is asked for gives the caller's fallback.
  WriteRemoteConfig(
      R"({"interstitial_logic_config": 1, "banner_enable": false, "rewarded_ad_cache_max": "many",
                        "ratio": 0.5, "loading_task_timeout": null})");
  Start();
  EXPECT_THAT(heard, ElementsAre("initialized", "fetched"));
  EXPECT_EQ(TopAdConfig(), "game's");
  EXPECT_EQ(GetLongValue("interstitial_logic_config", -1), 1);
  EXPECT_EQ(GetLongValue("loading_task_timeout", -1), 600);
  EXPECT_FALSE(IsBannerEnabled());
  EXPECT_EQ(GetDoubleValue("ratio", -1), 0.5);
  EXPECT_EQ(GetLongValue("rewarded_ad_cache_max", -1), -1);
  // A key that nobody has set gives 0 and not the fallback of -1, unlike the unreadable number
  // above.
  EXPECT_EQ(GetLongValue("unknown", -1), 0);
}

TEST_F(RemoteConfigTest, OfflineTheFetchWaitsAndWhatWasActivatedHolds) {
  WriteRemoteConfig(R"({"rewarded_ad_cs_config": 1})");
  Start();
  WriteRemoteConfig(R"({"rewarded_ad_cs_config": 2})");
  device.isOnline = false;
  RelaunchWithServices();
  Listen();
  // Read before Start, so the 1 can only come from what the earlier launch activated and kept.
  EXPECT_EQ(RewardedAdCsConfig(), 1);
  Start();
  // A second initialization must change nothing: "initialized" is still heard once.
  Initialization();
  Wait(30, 0.5);
  EXPECT_THAT(heard, ElementsAre("initialized"));
  // Two launches, two starts: the ads do not wait for a fetch that has no network.
  EXPECT_EQ(timesAdsMayStart, 2);

  device.isOnline = true;
  Wait(1.2);
  EXPECT_THAT(heard, ElementsAre("initialized", "fetched"));
  EXPECT_EQ(RewardedAdCsConfig(), 2);
}

TEST_F(RemoteConfigTest, AFetchGetsThreeTriesAndAFailedActivationIsNoSuccess) {
  const struct {
    LocalRemoteConfig::Script script;
    const char* file;
    bool succeeds;
  } cases[] = {
      {{.failedFetches = 3}, R"({"rewarded_ad_cs_config": 1})", false},
      {{.failedActivations = 1}, R"({"rewarded_ad_cs_config": 1})", false},
      {{}, R"({"rewarded_ad_cs_config": 1,)", false},
      {{.failedFetches = 2, .failure = FetchStatus::Throttled}, R"({"rewarded_ad_cs_config": 1})", true},
  };
  // The case that succeeds has to stay last. Its activated 1 is kept for later launches, so a
  // failing case after it would read 1 and not the 3 that holds without a server value.
  for (const auto& [script, file, succeeds] : cases) {
    RelaunchWithServices();
    Listen();
    // Set after the relaunch and before Start, which begins the fetch that the script is to
    // disturb.
    Services().remoteConfig.script = script;
    WriteRemoteConfig(file);
    Start();
    Wait(3, 0.5);
    EXPECT_THAT(heard, ElementsAre("initialized", succeeds ? "fetched" : "gave up"));
    EXPECT_EQ(RewardedAdCsConfig(), succeeds ? 1 : 3);
    // True after giving up as well: it says that the fetch is over, not that it brought anything.
    EXPECT_TRUE(IsRemoteConfigFetched());
  }
}

TEST_F(RemoteConfigTest, AChangedFileIsARealTimeUpdateUnlessItIsBroken) {
  WriteRemoteConfig(R"({"same": 1, "changed": 1, "removed": 1})");
  Start();
  heard.clear();
  // The closing brace is missing, so the file can't be parsed and the old values must stay.
  WriteRemoteConfig(R"({"same": 1, "changed": 2)");
  Wait(1.2);
  EXPECT_EQ(GetLongValue("changed", 0), 1);
  // Compared with the activated values, "same" is equal and goes unnamed, while a key that is new,
  // different or gone is listed.
  WriteRemoteConfig(R"({"same": 1, "changed": 2, "added": 1})");
  Wait(3);
  EXPECT_THAT(heard, ElementsAre("updated added changed removed"));
  EXPECT_EQ(GetLongValue("changed", 0), 2);

  heard.clear();
  Services().remoteConfig.script.failedActivations = 1;
  WriteRemoteConfig(R"({"changed": 3})");
  Wait(3);
  EXPECT_THAT(heard, IsEmpty()) << "an update that was not activated is not announced";
  EXPECT_EQ(GetLongValue("changed", 0), 2);
}

// The file is watched by its size, time and inode: unchanged, it is not read again.
TEST_F(RemoteConfigTest, AFileIsReadAgainOnlyWhenItsStampChangesAndAHugeOneIsRefused) {
  const auto file = dataDir / "remote-config.json";
  WriteRemoteConfig(R"({"changed": 1})");
  Start();
  heard.clear();
  const auto written = std::filesystem::last_write_time(file);
  // The new text is as long as the old one, and the time is put back below, so nothing in the
  // stamp gives the change away.
  WriteRemoteConfig(R"({"changed": 2})");
  std::filesystem::last_write_time(file, written);
  Wait(3);
  EXPECT_THAT(heard, IsEmpty());

  std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
  Wait(1.2);
  EXPECT_THAT(heard, ElementsAre("updated changed"));
  EXPECT_EQ(GetLongValue("changed", 0), 2);
  EXPECT_THAT(TakeProblems(), IsEmpty());

  heard.clear();
  // The padding alone is as long as the limit, so the file with its other characters is past it.
  WriteRemoteConfig(fmt::format(R"({{"changed": 3, "padding": "{}"}})", std::string(kMaxTextMapBytes, ' ')));
  Wait(3);
  EXPECT_EQ(GetLongValue("changed", 0), 2);
  EXPECT_THAT(TakeProblems(),
              ElementsAre(testing::MatchesRegex("remote-config.json is not read: it holds [0-9]+ bytes.*")));
  Restart();
  Wait(3);
  EXPECT_THAT(TakeProblems(), SizeIs(1)) << "the launch's fetch and its watch read it, and it is told once";
}

// A value that is not a text is kept as its JSON in a text, which escapes it once more: a file within the
// limit may give activated values beyond it. Those are not written, so the next launch still reads the last
// ones.
TEST_F(RemoteConfigTest, ValuesThatWouldBeKeptPastTheLimitLeaveTheLastOnesKept) {
  WriteRemoteConfig(R"({"changed": 1})");
  Start();
  // Each quote takes two bytes in the file, so a third of the limit becomes two thirds and is
  // read. Kept as JSON within a text, each takes four bytes, which makes four thirds and is too
  // much to write.
  const std::string quotes(kMaxTextMapBytes / 3, '"');
  WriteRemoteConfig(fmt::format(R"({{"changed": 2, "quotes": [{}]}})", Json(quotes).dump()));
  Restart();
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("remote-activated.json")));
  // Without the network the server's 2 can't be fetched again, so the 1 read below is the last
  // value that was written.
  device.isOnline = false;
  Restart();
  EXPECT_EQ(GetLongValue("changed", 0), 1);
  EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(RemoteConfigTest, KeptValuesThatCantBeReadAreSetAsideBeforeNewOnesAreWritten) {
  WriteRemoteConfig(R"({"changed": 1})");
  Start();
  // This is valid JSON but an array, where the reader wants an object. The temporary stream closes
  // at the end of the statement, so the text is on disk before the restart.
  std::ofstream(dataDir / "remote-activated.json") << "[1, 2]";
  Restart();
  EXPECT_THAT(TakeProblems(),
              ElementsAre(HasSubstr("remote-activated.json is not read: it is no JSON object; "
                                    "it is kept as")));
  EXPECT_EQ(ReadFile(dataDir / "remote-activated.json.damaged"), "[1, 2]");
  // The kept file was unusable, so this 1 has come from the server again.
  EXPECT_EQ(GetLongValue("changed", 0), 1);
}

// The rules fetched at launch replace the kept "old" with "new". The real-time update to "newest"
// must leave them alone, so the second level is still reported under "new".
TEST_F(RemoteConfigTest, OnlyAFetchReplacesConversionRulesThatAreInUse) {
  WriteRemoteConfig(R"({"count_event_config": [{"id":"Level","event_name":"old"}]})");
  Start();
  WriteRemoteConfig(R"({"count_event_config": [{"id":"Level","event_name":"new"}]})");
  Restart();
  ForgetSent();
  AnalyticsManager::LevelComplete(-1);
  WriteRemoteConfig(R"({"count_event_config": [{"id":"Level","event_name":"newest"}]})");
  Wait(1.2);
  AnalyticsManager::LevelComplete(-1);
  EXPECT_THAT(SentNames(), ElementsAre("new", "new"));
}

// The publisher reads every value of a mangled file, whatever it holds, and the game's ads start on it.
TEST_F(RemoteConfigTest, AMangledFileIsReadWithoutHarm) {
  Json rich = Json::object();
  for (const auto& [key, value] : PublisherDefaults()) {
    std::visit(
        [&](const auto& held) {
          // Many defaults may be texts that hold JSON themselves. Those that parse are put in as
          // real arrays and objects, so that the fuzzer mangles their inner structure too; other
          // texts stay as they are.
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
            const Json parsed = Json::parse(held, nullptr, false);
            rich[key] = parsed.is_discarded() || held.empty() ? Json(held) : parsed;
          } else {
            rich[key] = held;
          }
        },
        value);
  }
  // The same values are given both compact and indented, so that line breaks and spaces are
  // mangled as well.
  TextFuzzer fuzzer({rich.dump(), rich.dump(1)});
  const int startsBefore = timesAdsMayStart;
  int launches = 0;
  fuzzer.Run([&](const std::string& text) {
    RelaunchWithServices();
    WriteRemoteConfig(text);
    Start();
    Wait(2, 0.5);
    ++launches;
    const Json parsed = Json::parse(text, nullptr, false);
    // Tells the fuzzer whether the mangled text was still a JSON object.
    return !parsed.is_discarded() && parsed.is_object();
  });
  // One start for each launch, whether or not its file could be read.
  EXPECT_EQ(timesAdsMayStart - startsBefore, launches);
}

}  // namespace
}  // namespace sumweave::Nuvolo
