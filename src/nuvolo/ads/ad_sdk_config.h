#pragma once

#include <map>
#include <string>

namespace sumweave::Nuvolo {

enum class AdPosition { Top = 0, Bottom = 1, Center = 6 };

// The settings with which the game starts the ad back end.
struct AdSdkConfig {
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
