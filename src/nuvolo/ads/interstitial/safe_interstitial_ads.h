#pragma once

#include <optional>
#include <string>

#include "nuvolo/ads/interstitial/interstitial_ads_csv7.h"

namespace sumweave::Nuvolo {

// Runs a second load process beside the floor cycles, the safe process, which keeps ads of the default unit
// in a cache of their own so that there is something to show when no floor fills.
class SafeInterstitialAds : public InterstitialAdsCsv7 {
 protected:
  // `size` comes from the install-age logic; what it limits is up to the strategy.
  SafeInterstitialAds(std::string baseAdId, std::string amazonInterstitialAdId, AdFloors floors,
                      std::optional<int> size);

  // While the process is off, the default unit's answers belong to the floor cycle.
  virtual bool IsSafeProcessOn() const = 0;
  virtual bool NeedsSafeAd() const = 0;
  virtual std::string_view SafeLoadLine() const = 0;
  // What the floor cycle is doing, for analytics.
  virtual std::string GetLoadState() const;

  std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) final;
  bool ShouldRequest() const final;
  void OnInterstitialAdLoadedEvent(NuvoAdInfo ad) override;
  void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const NuvoAdError& error) final;
  void OnInterstitialAdDisplayedEvent(const NuvoAdInfo& ad) final;
  void Reload() final;
  void OnTopFailed() override;
  void OnExpiryChecked(bool anyExpired) final;
  EventParams LoadStateParams() const final { return {{AdParameter::AdLoadState, GetLoadState()}}; }
  std::string_view NotReadyLine() const final { return "Interstitial not ready"; }

  // Requests a default ad if one is needed, even while an earlier request is unanswered.
  void LaunchSafeProcess();
  // The install-age logic's size, else the remote value. A negative one counts as not given.
  int ConfiguredSize(std::string_view remoteKey) const;

  RevenueHistory dfHistoryRevenueList;
  RetryTimer m_SafeRetry;

 private:
  // Tells whether an answer for this unit is the safe process's.
  bool ClaimAnswer(const std::string& adUnitId);
  AdRequestReport SafeRequest() const;

  const std::optional<int> m_LogicSize;
  std::string safeRequestKey;
  AdTimer m_NextCycle;
};

}  // namespace sumweave::Nuvolo
