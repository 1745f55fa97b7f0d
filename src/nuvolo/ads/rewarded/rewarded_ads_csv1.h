#pragma once

#include <string>

#include "nuvolo/ads/rewarded/rewarded_ads.h"

namespace sumweave::Nuvolo {

// Keeps one video of the default unit loaded.
class RewardedAdsCsv1 : public RewardedAds {
 public:
  RewardedAdsCsv1(std::string baseAdId, std::string amazonRewardedAdId);

 protected:
  using RewardedAds::RewardedAds;

  // There are no cycles here: only `RequestRewardedVideo` decides what is loaded.
  std::optional<AdConfigInfo> GetAdUnitId(double) final { return std::nullopt; }
  void LoadAd(const AdConfigInfo& config, LoadState state) final;

  std::string GetMaxRewardedAd() const override { return baseAdId; }
  void OnLoaded(const MediatedAd& ad) override;
  void OnLoadFailed(const std::string& adUnitId, const MediationError& error) final;
  void Reload(const std::string&) override { RequestRewardedVideo(); }

  void RequestRewardedVideo();

 private:
  AdRequestReport RequestReport(const std::string& adUnitId, int cacheSize) const;
};

}  // namespace sumweave::Nuvolo
