#pragma once

#include <string>

#include "nuvolo/ads/single_unit_ad.h"

namespace sumweave::Nuvolo {

// Interstitials of the default unit alone, straight from the mediation service: no floors, no cache and no
// watchdog.
class InterstitialAdsCsv1 final : public SingleUnitAd {
 public:
  static constexpr char TAG[] = "NuvoAdsInter";

  InterstitialAdsCsv1(std::string baseAdId, std::string amazonInterstitialAdId);

  void Start() override;
  // The app is back, so the ad is gone even if its close was never reported.
  void OnApplicationResumeEvent() override;

  bool IsInterstitialAdReady() const { return IsReady(); }
  bool ShowInterstitialAd(const std::string& placement, AdCustomData customData, AdDismissHandler onDismiss,
                          float delay);

 private:
  void OnAdEvent(const AdEvent& event) override;
  std::string LoadFailReason(const MediationError& error) const override { return error.message; }
  void OnInterstitialHiddenEvent(const AdEvent& event);

  AdTimer m_ShowDelay;
};

}  // namespace sumweave::Nuvolo
