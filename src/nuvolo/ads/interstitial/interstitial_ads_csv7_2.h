#pragma once

#include <optional>
#include <string>

#include "nuvolo/ads/interstitial/safe_interstitial_ads.h"

namespace sumweave::Nuvolo {

// Runs the safe process from the start, for up to `size` default ads, and leaves the default unit to it: the
// floor cycles wait for a first revenue and never fall back on it.
class InterstitialAdsCsv7_2 final : public SafeInterstitialAds {
 public:
  InterstitialAdsCsv7_2(std::string baseAdId, std::string amazonInterstitialAdId, AdFloors floors,
                        std::optional<int> size);

  void Start() override;
  // The watchdog stays armed.
  void OnApplicationResumeEvent() override { ScheduleResumeReplay(); }

 private:
  std::string Version() const override { return "csv7.2"; }
  bool IsSafeProcessOn() const override { return true; }
  bool NeedsSafeAd() const override;
  std::string_view SafeLoadLine() const override { return "Load default Ad: "; }
  std::optional<AdConfigInfo> UnitWithoutHistory() const override { return std::nullopt; }
  void OnInterstitialAdLoadedEvent(NuvoAdInfo ad) override;
  void OnWinFailed() override { ClimbFrom(GetDFHistoryMaxRevenue()); }
  void OnBaseFailed() override { OnWinFailed(); }

  double GetDFHistoryMaxRevenue();
};

}  // namespace sumweave::Nuvolo
