#pragma once

#include <optional>
#include <string>

#include "nuvolo/ads/interstitial/safe_interstitial_ads.h"

namespace sumweave::Nuvolo {

// Switches the safe process on only after the first failed climb, and then keeps one default ad. It backs off
// for less long, and remembers `size` revenues. Without floors it loads nothing.
class InterstitialAdsCsv7_3 final : public SafeInterstitialAds {
 public:
  InterstitialAdsCsv7_3(std::string baseAdId, std::string amazonInterstitialAdId, AdFloors floors,
                        std::optional<int> size);

  bool ShowInterstitial(const std::string& placement, AdCustomData customData, AdDismissHandler onDismiss,
                        float delay) override;

 private:
  std::string Version() const override { return "csv7.3"; }
  bool IsSafeProcessOn() const override { return shouldLaunchSafeProgress; }
  bool NeedsSafeAd() const override { return safeAdList.empty() && CacheSize() <= 1 && !baseAdId.empty(); }
  std::string_view SafeLoadLine() const override { return "Load Default Ad: "; }
  std::string GetLoadState() const override;
  double BestRecentRevenue() override;
  AdList& CacheFor(const NuvoAdInfo& ad) override {
    return ad.adUnitId == baseAdId ? safeAdList : nuvoAdsList;
  }
  void ReportWinner(size_t) const override {}

  void OnInterstitialAdLoadedEvent(NuvoAdInfo ad) override;
  void OnInterstitialAdRevenuePaidEvent(const NuvoAdInfo& ad) override;
  void OnInterstitialAdHiddenEvent(const NuvoAdInfo& ad) override;
  void OnWinFailed() override;
  void OnTopFailed() override;

  void UpdateHistorySize();
  double GetCurrentDFRevenue();

  bool shouldLaunchSafeProgress = false;
};

}  // namespace sumweave::Nuvolo
