#pragma once

#include <string>

#include "nuvolo/ads/ad_request.h"
#include "nuvolo/ads/ad_sdk_config.h"

namespace sumweave::Nuvolo {

// The only door through which the game reaches ads. Every request is safe before `Initialize`.
class AdManager {
 public:
  // Starts the back end; later calls change nothing.
  static void Initialize(AdSdkConfig adConfig);
  // `Initialize` has run.
  static bool IsInited();
  // The mediation service has reported ready too.
  static bool IsInitialized();

  static bool IsRemovedAds();
  // A state given before `Initialize` wins over the one in its config.
  static void SetRemoveAdsState(bool removed);
  // Takes the banner away for the rest of the launch.
  static void RemoveAds();

  // True when an ad will be shown after `delay` seconds; only then does the handler run, when it is over.
  static bool ShowInterstitial(const std::string& placement, AdCustomData customData,
                               AdDismissHandler onDismissHandler, float delay);
  // Whether the player's campaign is spared this interstitial. Every refusal is counted.
  static bool ShouldBlockAd();

  // True when a video plays. There is one pending handler: a later request replaces it.
  static bool ShowRewardedAd(const std::string& placement, const AdRewardList& rewardList,
                             AdCustomData customData, AdRewardHandler rewardHandler);
  static bool IsRewardAdReady();
  // Runs the pending handler, once.
  static void VideoCallback(bool isSuccess);
  static void ClearRewardHandler();

  static bool ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                            AdDismissHandler onDismissHandler);
  static bool ShowAppOpenInterstitial(const std::string& placement, AdCustomData customData,
                                      AdDismissHandler onDismissHandler, float delay);

  // A full-screen ad is on screen, or its close has not arrived yet.
  static bool IsAdShown();

  // The wish is remembered for a banner that is created later.
  static void ShowBanner();
  static void HideBanner();
  static void SetBannerCustomData(AdCustomData customData);
  static bool IsBannerLoaded();
};

}  // namespace sumweave::Nuvolo
