/*
 * Defines, as pure virtual functions, everything that the facade asks of the back end it owns.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "nuvolo/ads/ad_request.h"
#include "nuvolo/ads/ad_sdk_config.h"

namespace sumweave::Nuvolo {

// What `AdManager` needs of a back end. A show that answers false never runs its handler.
class AdsImpl : public Object {
 public:
  // `AdManager` calls this once, right after construction and before it forwards any request.
  virtual void Initialize(AdSdkConfig adConfig) = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool IsRewardedAvailable() const = 0;
  // `AdManager` passes on a full-screen show only after `IsInitialized` has answered true, and one
  // that is not a rewarded video only while `IsRemovedAds` is false.
  virtual bool ShowRewardedVideo(const std::string& placement, const AdRewardList& rewardList,
                                 AdCustomData customData, AdRewardHandler rewardCallback) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual bool ShowInterstitial(const std::string& placement, AdCustomData customData,
                                AdDismissHandler onDismissHandler, float delay) = 0;
  virtual bool ShowAppOpenInterstitial(const std::string& placement, AdCustomData customData,
                                       AdDismissHandler onDismissHandler, float delay) = 0;

  virtual bool IsAppOpenAdReady() const = 0;
  virtual bool ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                             AdDismissHandler onDismissHandler) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void SetBannerCustomData(AdCustomData customData) = 0;
  // May be called before `IsInitialized` turns true, as may `IsBannerLoaded`, `IsRemovedAds` and
  // `SetRemoveAdsState`, so an implementation has to cope with that.
  virtual void RemoveBanner() = 0;
  virtual bool IsBannerEnabled() const = 0;
  virtual bool IsBannerLoaded() const = 0;

  virtual bool IsRemovedAds() const = 0;
  virtual void SetRemoveAdsState(bool removed) = 0;
};

}  // namespace sumweave::Nuvolo
