/*
 * Feeds remote configuration to the game and checks when each value takes effect.
 * WriteRemoteConfig() sets what the server holds; a value then arrives through the fetch of a
 * launch or, while the game runs, as a real-time update.
 */
#include "game/publishing/remote_manager.h"

#include "game/publishing/inter_config.h"
#include "game/publishing/publishing_test.h"
#include "nuvolo/rate/rate_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "puzzle/difficulty/dda_check_config.h"

namespace sumweave {
namespace {

using RemoteManagerTest = PublishingTest;

// Gathers the policy's fields in one tuple, so that a single comparison shows a partly applied
// policy too.
auto InterPolicy() {
  const InterConfig& config = InterConfig::Instance();
  return std::tuple(config.IsOpen, config.OpenType, config.SessionCD, config.AllCD, config.Threshold);
}

TEST_F(RemoteManagerTest, FetchedPoliciesTakeEffectInTheNextLaunchAndSwitchesAtOnce) {
  WriteRemoteConfig(R"({"Interstitial_Config": "1,5,6,7", "nuvo_ab_rate": "9,1", "nuvo_ab_tap_wrong": 2,
                        "nuvo_ab_dda_new_open": "1;20001,20;20002,20", "Banner_Start_Config": "soon"})");
  Start();
  // The interstitial policy is still the default during the launch that fetches a new one, while
  // the tap switch already has its new value.
  EXPECT_EQ(InterPolicy(), std::tuple(true, 2, 0, 30, 4));
  EXPECT_EQ(RemoteManager::TestTapWrongValue(), 2);
  // "soon" is not a number, so the default of 180 stays.
  EXPECT_EQ(RemoteManager::IsBannerAvailable(), 180);
  EXPECT_EQ(Nuvolo::FirebaseRemoteConfig::GetLongValue("interstitial_logic_config", 0), 3);
  EXPECT_THAT(Nuvolo::FirebaseRemoteConfig::TopAdConfig(), HasSubstr(R"("rewarded":[{"ecpm":200,)"));

  Restart();
  // The first number sets two fields: 1 means open with type 1, whereas a 0 in the test below
  // means closed.
  EXPECT_EQ(InterPolicy(), std::tuple(true, 1, 5, 6, 7));
  EXPECT_THAT(Nuvolo::RateManager::IntervalList(), ElementsAre(Nuvolo::Interval{9, 1}));
  EXPECT_TRUE(DDACheckConfig::Instance().IsEnable);
  EXPECT_THAT(SentParams("nuvo_ab_test", "social"),
              ElementsAre(R"({"nuvo_ab_tap_to_continue":1,"nuvo_ab_tap_wrong":1,"nuvo_ab_dda_group":0})",
                          R"({"nuvo_ab_tap_to_continue":1,"nuvo_ab_tap_wrong":2,"nuvo_ab_dda_group":1})"));
}

TEST_F(RemoteManagerTest, ARealTimeUpdateAppliesAPolicyOnlyIfItsFourNumbersRead) {
  Start();
  // The rows build on each other. Row two skips its empty field and ignores the text after the
  // fourth number, giving 2, 4, 5, 6. The last three rows have too few numbers, a letter among the
  // first four, or a number too large, so each must leave row two's policy whole.
  const std::pair<const char*, decltype(InterPolicy())> updates[] = {
      {"0,1,2,3", {false, 0, 1, 2, 3}},
      {"2,,4,5,6,extra", {true, 2, 4, 5, 6}},
      {"1,1,1", {true, 2, 4, 5, 6}},
      {"1,1,x,1,1", {true, 2, 4, 5, 6}},
      {"1,1,1,99999999999", {true, 2, 4, 5, 6}},
  };
  for (const auto& [text, policy] : updates) {
    WriteRemoteConfig(fmt::format(R"({{"Interstitial_Config": "{}"}})", text));
    Wait(1.5, 0.1);
    EXPECT_EQ(InterPolicy(), policy) << text;
  }
}

}  // namespace
}  // namespace sumweave
