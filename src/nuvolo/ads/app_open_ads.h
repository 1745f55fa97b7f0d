#pragma once

#include <string>

#include "nuvolo/ads/single_unit_ad.h"

namespace sumweave::Nuvolo {

// The ad shown when the app opens. It exists only for a game that configures a unit for it.
class AppOpenAds final : public SingleUnitAd {
 public:
  static constexpr char TAG[] = "NuvoAdsAppOpen";

  explicit AppOpenAds(std::string baseAdId);

  bool IsAppOpenAdReady() const { return IsReady(); }
  bool ShowAppOpenAd(const std::string& placement, AdCustomData customData, AdDismissHandler onDismiss);

 private:
  void OnAdEvent(const AdEvent& event) override;
  std::string LoadFailReason(const MediationError&) const override { return {}; }
};

}  // namespace sumweave::Nuvolo
