#pragma once

#include <string>

#include "nuvolo/ads/ad_timer.h"
#include "nuvolo/ads/base_ads.h"

namespace sumweave::Nuvolo {

// The life of a video from its show to its reward, which all rewarded strategies share. They differ in what
// they keep loaded and which video they pick.
class RewardedAds : public BaseAds {
 public:
  static constexpr char TAG[] = "NuvoAdsRewarded";

  void Start() final;

  bool IsRewardedAvailable() const { return Mediation().IsInitialized() && GetCacheSize() > 0; }
  bool ShowRewardedVideo(const std::string& placement, const AdRewardList& rewardList,
                         AdCustomData customData, AdRewardHandler onResult);

 protected:
  // `version` names the strategy in analytics.
  RewardedAds(std::string version, std::string baseAdId, std::string amazonRewardedAdId, AdFloors floors);

  // The unit to show. At least one is ready.
  virtual std::string GetMaxRewardedAd() const = 0;
  virtual void OnLoaded(const MediatedAd& ad) = 0;
  virtual void OnLoadFailed(const std::string& adUnitId, const MediationError& error) = 0;
  // The unit's video was closed or failed to display.
  virtual void Reload(const std::string& adUnitId) = 0;

  static bool IsReady(const std::string& adUnitId);
  static std::optional<double> RevenueOf(const std::string& adUnitId);
  // The number of units that are ready.
  int GetCacheSize() const;

  RetryTimer m_Retry;
  // The unit on screen, if any.
  std::string displaying_id;

 private:
  void OnAdEvent(const AdEvent& event);
  void OnAdRevenuePaidEvent(const MediatedAd& ad);
  void EndShow(AdLifecycle stage, const AdReport& report);
  AdReport ReportOf(const MediatedAd& ad) const;
  void Log(const AdEvent& event) const;

  const std::string m_Version;
  AdRewardHandler rewardCallback;
  std::string rewardData;
  bool isRewardReceived = false;
};

}  // namespace sumweave::Nuvolo
