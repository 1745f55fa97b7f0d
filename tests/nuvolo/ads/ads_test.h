#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "nuvolo/ads/ad_manager.h"
#include "support/services_test.h"

namespace sumweave::Nuvolo {

// Remote values that can be combined; on a clash the right-hand one wins.
struct RemoteValues : RemoteConfigService::Values {
  using RemoteConfigService::Values::map;

  friend RemoteValues operator+(const RemoteValues& left, RemoteValues right) {
    right.insert(left.begin(), left.end());
    return right;
  }
};

inline const RemoteValues kSingleInterstitial{{"ads_single_interstitial_test", "true"}};
inline const RemoteValues kCsv7{{"interstitial_logic_config", "0"}};
inline const RemoteValues kCsv7_2{{"interstitial_logic_config", "2"}};
inline const RemoteValues kCsv7_3{{"interstitial_logic_config", "3"}};
inline const std::vector kInterstitialStrategies{kSingleInterstitial, kCsv7, kCsv7_2, kCsv7_3};

inline const RemoteValues kSingleRewarded{{"ads_single_rewarded_test", "true"}};
inline const RemoteValues kCsv3;
inline const RemoteValues kRewardedCsv7{{"rewarded_ad_cs_config", "7"}};
inline const RemoteValues kRewardedCsv8{{"rewarded_ad_cs_config", "8"}};
inline const std::vector kRewardedStrategies{kSingleRewarded, kRewardedCsv7, kRewardedCsv8, kCsv3};

// Runs the ad code on the local network with readable ids: the default units are "inter", "video" and
// "banner", and a floor is named by its format and price, as in "i70" and "r35".
class AdsTest : public ServicesTest {
 protected:
  using LoadFault = LocalAdNetwork::LoadFault;
  using ShowFault = LocalAdNetwork::ShowFault;

  // Which units the settings name.
  enum class Formats { Interstitial, Rewarded, Banner, BannerWithBidding, All, Shipped };

  struct BannerView : SimulatedAdView {
    void ShowFullScreen(FullScreenAdKind, Action) override {}
    void SetSecondsToReward(int) override {}
    void HideFullScreen() override {}
    void ShowBanner(BannerAnchor anchor) override { banner = anchor; }
    void HideBanner() override { banner.reset(); }
    void ShowDebugger(const std::vector<std::string>&) override {}

    std::optional<BannerAnchor> banner;
  };

  // Returns when the first loads have been requested.
  void StartAds(const RemoteValues& remote, Formats formats, int installDay = 1);
  // Begins again on a fresh install.
  void Restart();
  static LocalAdServices& Ads() { return Services().ads; }

  bool ShowInterstitial(const std::string& placement = "Level");
  bool ShowVideo();
  void CloseAd();
  void WatchInterstitial();
  void WatchVideo(double seconds);

  // One parameter of every analytics event of that name which has it.
  std::vector<std::string> Values(std::string_view event, const std::string& parameter) const;
  // The whole seconds that the first failed requests were followed by.
  std::vector<int> RetryWaits(size_t count) const;

  AdSdkConfig config{.frequencyCapping = 30};
  // The prices of the coming requests, the last one repeating; drawn when there are none.
  std::deque<double> prices;
  LoadFault loadFault = LoadFault::None;
  ShowFault showFault = ShowFault::None;

  BannerView view;
  std::vector<std::string> requests;
  int dismissals = 0;
  std::vector<bool> rewards;

 private:
  void ScriptNetwork();

  std::vector<double> m_RequestTimes;
};

}  // namespace sumweave::Nuvolo
