#pragma once

#include <map>
#include <string>

namespace sumweave::Nuvolo {

enum class AdPosition { Top = 0, Bottom = 1, Center = 6 };

// The settings with which the game starts the ad back end.
struct AdSdkConfig {
  void SetRemovedAds(bool removed) { isRemovedAd = removed; }
  void SetPurchased(bool purchased) { isPurchased = purchased; }
  void SetStoreURL(const std::string& url) { storeURL = url; }
  void SetInterstitialAdUnitId(const std::string& id) { interstitialAdUnitId = id; }
  void SetRewardedAdUnitId(const std::string& id) { rewardedAdUnitId = id; }
  void SetBannerAdUnitId(const std::string& id) { bannerAdUnitId = id; }
  void SetAppOpenAdUnitId(const std::string& id) { appOpenAdUnitId = id; }
  void SetAmazonAppId(const std::string& id) { amazonAppId = id; }
  void SetAmazonBannerId(const std::string& id) { amazonBannerId = id; }
  void SetAmazonInterstitialAdId(const std::string& id) { amazonInterstitialAdId = id; }
  void SetAmazonRewardedAdId(const std::string& id) { amazonRewardedAdId = id; }
  void SetFrequencyCapping(float seconds) { frequencyCapping = seconds; }
  void SetFrequencyCappingForPlacements(const std::map<std::string, float>& seconds) {
    placementsFrequencyCapping = seconds;
  }
  void SetBannerPosition(AdPosition position) { bannerPosition = position; }

  bool isRemovedAd = false;
  bool isPurchased = false;

  // The back end replaces these six with the values of the settings asset.
  std::string storeURL;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string amazonAppId;
  std::string amazonBannerId;

  std::string appOpenAdUnitId;
  std::string amazonInterstitialAdId;
  std::string amazonRewardedAdId;

  // Seconds that must pass between the close of an interstitial or app-open ad and the next one.
  float frequencyCapping = 0;
  // The same for the interstitials of single placements.
  std::map<std::string, float> placementsFrequencyCapping;

  AdPosition bannerPosition = AdPosition::Bottom;
};

}  // namespace sumweave::Nuvolo
