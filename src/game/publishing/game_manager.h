#pragma once

#include <functional>
#include <string_view>

#include "common/singleton.h"
#include "nuvolo/ads/ad_request.h"

namespace sumweave {

// Starts the app in three waves (`Init`, `InitMore`, `InitSDK`), answers the publisher layer's events, and is
// the only way in which a screen shows an ad.
class GameManager : public MonoSingleton<GameManager> {
 public:
  // Starts the managers that need the bundles.
  void InitMore();
  // Starts the publisher's services. `doneAction` waits only for the privacy dialog, so guard it by its
  // owner.
  void InitSDK(Action doneAction);

  // Neither kind shows before the first rate prompt, nor to an owner of the no-ads product.
  static bool IsBannerAvailable();
  static bool IsInterAdAvailable();

  // Hiding always works.
  static void ShowBanner(bool status);
  // `callback` hears false at once when no ad shows, and otherwise true as the ad takes the screen.
  static void ShowInterAd(std::string_view placement, std::function<void(bool)> callback = nullptr);
  // `rewardHandler` runs only when the video has earned its reward. Without a video the player gets a toast.
  static void ShowRewardedAd(std::string_view placement, const Nuvolo::AdRewardList& rewardDic,
                             Action rewardHandler);

 private:
  void OnInit() override;
  void OnPause(bool paused) override;

  static void InitAds();
  static void ShowPrivacyAndAgeRestrictDialog(Action callback);
  static void ShowRateDialog();
};

}  // namespace sumweave
