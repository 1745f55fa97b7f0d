/*
 * Declares the front that hands the game's ad calls to one object per format. The rewarded,
 * interstitial and app open objects sit behind pointers that may be null, so the availability
 * queries here test the pointer before they ask it. The banner is a plain member, and its calls
 * are forwarded without a test. The configuration is kept as a member as well, and the question
 * whether ads are removed is answered from it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "nuvolo/ads/ad_records.h"
#include "nuvolo/ads/ads_impl.h"
#include "nuvolo/ads/app_open_ads.h"
#include "nuvolo/ads/banner_ads.h"
#include "nuvolo/ads/interstitial/interstitial_ads.h"
#include "nuvolo/ads/interstitial/interstitial_ads_csv1.h"
#include "nuvolo/ads/rewarded/rewarded_ads.h"

namespace sumweave::Nuvolo {

// Starts the mediation service and, once that is ready, picks each format's strategy for the rest of the
// launch. It applies the frequency caps before it passes a request on.
class NuvoloMaxAdsImpl final : public AdsImpl {
 public:
  void Initialize(AdSdkConfig adConfig) override;
  bool IsInitialized() const override;

  // A null pointer gives false, so the game may ask before a strategy has been picked.
  bool IsRewardedAvailable() const override { return m_Rewarded && m_Rewarded->IsRewardedAvailable(); }
  bool ShowRewardedVideo(const std::string& placement, const AdRewardList& rewardList,
                         AdCustomData customData, AdRewardHandler rewardCallback) override;

  bool IsInterstitialReady() const override;
  bool ShowInterstitial(const std::string& placement, AdCustomData customData,
                        AdDismissHandler onDismissHandler, float delay) override;
  // Refuses every request. The dismiss handler is dropped without being called, so a caller has to
  // go by the false and not wait for the handler.
  bool ShowAppOpenInterstitial(const std::string&, AdCustomData, AdDismissHandler, float) override {
    return false;
  }

  bool IsAppOpenAdReady() const override { return appOpenAdsImpl && appOpenAdsImpl->IsAppOpenAdReady(); }
  bool ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                     AdDismissHandler onDismissHandler) override;

  void ShowBanner() override { m_Banner.ShowBanner(); }
  void HideBanner() override { m_Banner.HideBanner(); }
  void SetBannerCustomData(AdCustomData data) override { m_Banner.SetBannerCustomData(std::move(data)); }
  void RemoveBanner() override { m_Banner.DestroyBanner(); }
  bool IsBannerEnabled() const override;
  bool IsBannerLoaded() const override { return m_Banner.IsBannerLoaded(); }

  bool IsRemovedAds() const override { return adSdkConfig.isRemovedAd; }
  void SetRemoveAdsState(bool removed) override;

  // Static, so consent can be set without an instance.
  static void SetConsentStatus(bool enabled);

 private:
  void OnSdkInitialized(const AdMediationService::Configuration& configuration, std::int64_t csVersion);
  void StartInterstitials(AdFloors floors);
  void StartRewardedAds(std::int64_t csVersion, AdFloors floors);
  void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                const std::string& args1);
  void OnApplicationResume();
  bool IsPlacementCapped(const std::string& placement) const;
  bool IsGloballyCapped() const;

  AdSdkConfig adSdkConfig;
  // At most one of these two exists.
  std::unique_ptr<InterstitialAds> interstitialAdsImpl;
  std::unique_ptr<InterstitialAdsCsv1> interstitialAdsCsv1Impl;
  std::unique_ptr<RewardedAds> m_Rewarded;
  std::unique_ptr<AppOpenAds> appOpenAdsImpl;
  // Held by value, so the banner calls above need no null test.
  BannerAds m_Banner;
};

}  // namespace sumweave::Nuvolo
