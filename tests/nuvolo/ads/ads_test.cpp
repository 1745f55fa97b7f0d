/*
 * Sets up and drives the ad code for the tests of this directory. StartAds writes the settings and
 * remote values, starts analytics with remote configuration, moves the clock to the install day,
 * scripts the network and then initialises the ads. The show and close helpers act on the running
 * ads, while Values and RetryWaits turn what was recorded into lists that a test can compare.
 */
#include "nuvolo/ads/ads_test.h"

#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvolo_settings.h"

namespace sumweave::Nuvolo {
namespace {

std::string NamedFloors() {
  Json table;
  for (const int ecpm : {350, 150, 100, 70, 50, 40, 30, 20, 15, 10, 6, 3}) {
    table["interstitial"].push_back({{"ecpm", ecpm}, {"aid", fmt::format("i{}", ecpm)}});
  }
  for (const int ecpm : {200, 60, 35, 15, 5}) {
    table["rewarded"].push_back({{"ecpm", ecpm}, {"aid", fmt::format("r{}", ecpm)}});
  }
  return WriteJson(table);
}

}  // namespace

void AdsTest::StartAds(const RemoteValues& remote, Formats formats, int installDay) {
  NuvoloSettings& settings = NuvoloSettings::Instance();
  if (formats != Formats::Shipped) {
    // BannerWithBidding matches none of the three calls below, so its banner id is set further
    // down.
    const auto unitIf = [&](Formats format, const char* id) {
      return formats == format || formats == Formats::All ? id : "";
    };
    settings.AndroidInterstitialAdUnitId = unitIf(Formats::Interstitial, "inter");
    settings.AndroidRewardedAdUnitId = unitIf(Formats::Rewarded, "video");
    settings.AndroidBannerAdUnitId = unitIf(Formats::Banner, "banner");
    settings.AndroidTopAdsConfig = NamedFloors();
  }
  Ads().network.SetFloors(settings.TopAdsConfig());
  if (formats == Formats::BannerWithBidding) {
    settings.AndroidBannerAdUnitId = "banner";
    settings.AndroidAmazonAppId = "app";
    settings.AndroidAmazonBannerId = "slot";
  }
  WriteTextMap(dataDir / "remote-config.json", remote);
  AnalyticsManager::Initialize(FirebaseRemoteConfig::Initialization);
  Settle();
  // The clock moves after analytics has started, so the days count from that first start: install
  // day 4 adds three days, or 259200 seconds.
  clock.Advance((installDay - 1) * 24 * 3600);

  // The scripts must be in place before Initialize, which sets off the first loads.
  ScriptNetwork();
  AdManager::Initialize(config);
  Step();
}

void AdsTest::ScriptNetwork() {
  LocalAdNetwork& network = Ads().network;
  network.SetView(view);
  network.script.show = [this] { return showFault; };
  network.script.load = [this](const std::string& unitId) {
    requests.push_back(unitId);
    m_RequestTimes.push_back(clock.RealSeconds());
    return loadFault;
  };
  // Emptiness is checked once, here, so prices filled in after StartAds have no effect if there
  // were none before. The fault members are read at each load or show and can be changed at any
  // time.
  if (prices.empty()) return;
  network.script.ecpm = [this](const std::string&) {
    const double price = prices.front();
    if (prices.size() > 1) prices.pop_front();
    return price;
  };
}

// Prices, loadFault and stored preferences are wiped, so a loop has to set them after this call.
// config, showFault and rewards keep their values.
void AdsTest::Restart() {
  Kill();
  storage.values.clear();
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directory(dataDir);
  Launch();
  InstallServices();
  prices.clear();
  loadFault = LoadFault::None;
  requests.clear();
  m_RequestTimes.clear();
  dismissals = 0;
}

bool AdsTest::ShowInterstitial(const std::string& placement) {
  return AdManager::ShowInterstitial(
      placement, {}, [this] { ++dismissals; }, 0.5f);
}

bool AdsTest::ShowVideo() {
  return AdManager::ShowRewardedAd("Coins", {{"Coin", 50}}, {},
                                   [this](bool isPaid) { rewards.push_back(isPaid); });
}

void AdsTest::CloseAd() {
  ASSERT_TRUE(Ads().network.AdOnScreen());
  Ads().network.CloseAd();
  Step();
}

void AdsTest::WatchInterstitial() {
  ASSERT_TRUE(ShowInterstitial());
  Wait(2);
  CloseAd();
}

void AdsTest::WatchVideo(double seconds) {
  ASSERT_TRUE(ShowVideo());
  Step();
  Wait(seconds);
  CloseAd();
}

std::vector<std::string> AdsTest::Values(std::string_view event, const std::string& parameter) const {
  std::vector<std::string> values;
  for (const std::string& text : SentParams(event)) {
    const Json params = ParseJson(text);
    if (const auto value = params.find(parameter); value != params.end()) {
      // Values that are not strings are compared as JSON text, so a cache size of 3 becomes "3".
      values.push_back(value->is_string() ? value->get<std::string>() : WriteJson(*value));
    }
  }
  return values;
}

std::vector<int> AdsTest::RetryWaits(size_t count) const {
  std::vector<int> waits;
  for (size_t i = 1; i < m_RequestTimes.size() && i <= count; ++i) {
    // The cast cuts off the fraction: a gap of 2.05 seconds counts as 2. Clearing requests in a
    // test does not clear these times.
    waits.push_back(static_cast<int>(m_RequestTimes[i] - m_RequestTimes[i - 1]));
  }
  return waits;
}

}  // namespace sumweave::Nuvolo
