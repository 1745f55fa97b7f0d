/*
 * Plays a simulated day of random ad requests against a network whose fill and fault rates keep
 * changing, once for each of four strategy pairs. The test draws new rates, then alternates idle
 * time with interstitial or video attempts, and now and then turns the faults off to see that
 * loading recovers. Each attempt adds a call counter and the count it expects, and the two lists
 * are compared at the end, so that a callback arriving long after its show is caught too.
 */
#include <deque>

#include "engine/core/routine_runner.h"
#include "nuvolo/ads/ads_test.h"

namespace sumweave::Nuvolo {
namespace {

constexpr double kDay = 24 * 3600;
constexpr double kWeatherSeconds = 1800;
constexpr int kBlockedRequests = 3;
// Pass checks this bound after each step, so retry or expiry routines that pile up during the day
// fail the test.
constexpr size_t kMaxTimers = 16;

// A day of play on an ad network whose behaviour changes every half hour. Each run pairs an interstitial
// strategy with a rewarded one.
class AdSimulationTest : public AdsTest, public testing::WithParamInterface<int> {
 protected:
  bool IsSingleUnit() const { return kInterstitialStrategies[GetParam()] == kSingleInterstitial; }
  bool Chance(float probability) { return m_Dice.Value() < probability; }

  // Sleeps from timer to timer, as the main loop does.
  void Pass(double seconds) {
    for (const double end = clock.RealSeconds() + seconds; clock.RealSeconds() < end;) {
      // The lower limit of one frame keeps the clock moving when a routine is already due. The end
      // may be overshot by less than a frame.
      Step(std::max(kFrame, std::min(engine->IdleSeconds(), end - clock.RealSeconds())));
      ASSERT_LE(engine->Routines().Count(), kMaxTimers);
    }
  }

  // Only the library's loads have a time-out, so a silent mediation service would be the end of its format.
  LoadFault DrawLoadFault(const std::string& unitId) {
    // Ids in i are the interstitial units, such as inter and i70. At the highest fault rate, 0.6,
    // a load stays silent with a chance of 1.2 percent.
    if (unitId.starts_with('i') && !IsSingleUnit() && Chance(m_FaultRate / 50)) return LoadFault::Silence;
    return Chance(m_NoFillRate) ? LoadFault::NoFill : LoadFault::None;
  }

  ShowFault DrawShowFault(std::vector<ShowFault> faults) {
    return Chance(m_FaultRate) ? faults[m_Dice.Range(0, static_cast<int>(faults.size()))] : ShowFault::None;
  }

  void ChangeWeather() {
    m_NoFillRate = std::array{0.0f, 0.2f, 0.7f, 1.0f}[m_Dice.Range(0, 4)];
    m_FaultRate = std::array{0.0f, 0.2f, 0.6f}[m_Dice.Range(0, 3)];
    AdManager::SetRemoveAdsState(Chance(0.1f));
    ForgetSent();
  }

  void LeaveAndReturn() {
    engine->SetPaused(PauseReason::Minimised, true);
    Pass(m_Dice.Range(1.0f, 300.0f));
    engine->SetPaused(PauseReason::Minimised, false);
  }

  bool TryInterstitial() {
    using enum ShowFault;
    showFault = DrawShowFault({Silence, DisplayFailure, LateClose, LostClose});
    const bool isBlocked = m_InterstitialRequests++ < kBlockedRequests;
    const bool isCapped = clock.RealSeconds() - m_LastClose < config.frequencyCapping;
    // The callback keeps this reference after the method returns. Adding at the end of a deque
    // leaves references valid, which a growing vector would not.
    int& calls = m_Calls.emplace_back();
    if (!AdManager::ShowInterstitial(
            "Level", {}, [&calls] { ++calls; }, 0.5f)) {
      m_ExpectedCalls.push_back(0);
      return false;
    }
    // The check goes one way: an accepted show must not be blocked, capped or removed, but a
    // refusal may just mean that no ad was ready.
    EXPECT_FALSE(isBlocked || isCapped || AdManager::IsRemovedAds());
    m_ExpectedCalls.push_back(1);
    ++m_Interstitials;

    // Two seconds cover the delay of 0.5 and the watchdog, so by now the ad is on screen or its
    // show has been ended.
    Pass(2);
    if (Ads().network.AdOnScreen()) {
      if (Chance(0.1f)) LeaveAndReturn();
      Pass(m_Dice.Range(0.0f, 20.0f));
      EXPECT_EQ(calls, 0);
      Ads().network.CloseAd();
      m_LastClose = clock.RealSeconds();
    } else if (showFault == Silence && IsSingleUnit()) {
      LeaveAndReturn();
    }
    Pass(3);
    EXPECT_EQ(calls, 1);
    return true;
  }

  // Nothing makes up for a video's lost close, so that fault is left out.
  bool TryVideo() {
    showFault = DrawShowFault({ShowFault::DisplayFailure, ShowFault::LateClose});
    const bool isEarned = Chance(0.6f) && showFault != ShowFault::DisplayFailure;
    int& calls = m_Calls.emplace_back();
    const bool isAccepted =
        AdManager::ShowRewardedAd("Coins", {{"Coin", 50}}, {}, [&calls, isEarned](bool isPaid) {
          ++calls;
          EXPECT_EQ(isPaid, isEarned);
        });
    m_ExpectedCalls.push_back(isAccepted ? 1 : 0);
    if (!isAccepted) return false;
    ++m_Videos;

    // The reward falls due somewhere between 2.5 and 3.5 seconds, and the two ranges stay clear of
    // that gap.
    Pass(isEarned ? m_Dice.Range(3.5f, 30.0f) : m_Dice.Range(0.1f, 2.5f));
    if (Chance(0.1f)) LeaveAndReturn();
    Ads().network.CloseAd();
    Pass(3);
    EXPECT_EQ(calls, 1);
    return true;
  }

  // A silent load is only noticed by a request to show, so the first request may still find nothing.
  void ExpectRecovery() {
    m_NoFillRate = m_FaultRate = 0;
    AdManager::SetRemoveAdsState(false);
    // This outlasts the load time-out of 600 seconds, so the next request can cancel a silent
    // load. The later pause leaves time to load again and for the cap to run out.
    Pass(700);
    TryInterstitial();
    Pass(400);
    EXPECT_TRUE(TryInterstitial());
    EXPECT_TRUE(TryVideo());
  }

  Random m_Dice{static_cast<std::uint64_t>(2026 + GetParam())};
  float m_NoFillRate = 0;
  float m_FaultRate = 0;
  // A day in the past, so that the first request does not count as capped.
  double m_LastClose = -kDay;
  int m_InterstitialRequests = 0;
  int m_Interstitials = 0;
  int m_Videos = 0;
  // One entry for every request.
  std::deque<int> m_Calls;
  std::deque<int> m_ExpectedCalls;
};

INSTANTIATE_TEST_SUITE_P(Strategies, AdSimulationTest, testing::Range(0, 4));

TEST_P(AdSimulationTest, KeepsItsPromisesForADay) {
  const RemoteValues blockList{
      {"inter_block_config", fmt::format(R"([{{"campaign":"organic","block_num":{}}}])", kBlockedRequests)}};
  StartAds(kInterstitialStrategies[GetParam()] + kRewardedStrategies[GetParam()] + blockList, Formats::All);
  // This has to follow StartAds, which installs its own load script. Replacing that one also stops
  // the request lists from growing all day.
  Ads().network.script.load = [this](const std::string& unitId) { return DrawLoadFault(unitId); };

  for (int period = 0; clock.RealSeconds() < kDay && !HasFailure(); ++period) {
    ChangeWeather();
    for (const double end = clock.RealSeconds() + kWeatherSeconds; clock.RealSeconds() < end;) {
      Pass(m_Dice.Range(1.0f, 90.0f));
      if (Chance(0.05f)) LeaveAndReturn();
      Chance(0.6f) ? TryInterstitial() : TryVideo();
      ASSERT_FALSE(AdManager::IsAdShown() || engine->IsPaused());
    }
    if (period % 6 == 5) ExpectRecovery();
  }

  EXPECT_EQ(m_Calls, m_ExpectedCalls);
  // Without these minimums a run in which almost every request was refused would pass.
  EXPECT_GT(m_Interstitials, 200);
  EXPECT_GT(m_Videos, 200);
}

}  // namespace
}  // namespace sumweave::Nuvolo
