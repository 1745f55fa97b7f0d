#pragma once

#include <optional>
#include <string>

#include "nuvolo/ads/interstitial/interstitial_ads.h"

namespace sumweave::Nuvolo {

// Fills the cache in cycles, one load at a time. A cycle starts at the floor that matches the best recent
// revenue and climbs above every fill until a floor fails or the top is reached; its best fill is a winner.
// Cycles go on until the cache holds enough winners.
class InterstitialAdsCsv7 : public InterstitialAds {
 public:
  InterstitialAdsCsv7(std::string baseAdId, std::string amazonInterstitialAdId, AdFloors floors);

  void Start() override;

 protected:
  static constexpr int kWantedWinners = 2;

  // The strategy's name in analytics.
  virtual std::string Version() const { return "csv7"; }
  std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
  // The unit to start a cycle with when no fill has paid anything yet.
  virtual std::optional<AdConfigInfo> UnitWithoutHistory() const { return DefaultUnit(); }
  virtual double BestRecentRevenue() { return GetHistoryMaxRevenue(); }
  void LoadAd(const AdConfigInfo& config, LoadState state) final;
  virtual bool ShouldRequest() const;

  void OnInterstitialAdLoadedEvent(NuvoAdInfo ad) override;
  void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const NuvoAdError& error) override;
  void Reload() override { StartCycleIfLow(); }
  virtual AdList& CacheFor(const NuvoAdInfo&) { return nuvoAdsList; }
  // What follows a failed load, by the state it was made in.
  virtual void OnWinFailed() { LoadAd(DefaultUnit(), LoadState::BASE); }
  virtual void OnBaseFailed();
  virtual void OnTopFailed() { StartCycleIfLow(); }
  virtual void ReportWinner(size_t fillCount) const;
  virtual void OnExpiryChecked(bool /*anyExpired*/) { StartCycleIfLow(); }

  // Tells whether the cache was low.
  bool StartCycleIfLow();
  // Stamps a fill with its request, or reports a failure of it.
  static std::shared_ptr<NuvoAdInfo> Stamp(NuvoAdInfo ad, const AdRequestReport& request);
  void ReportFill(AdRequestReport request, const NuvoAdInfo& ad) const;
  void ReportFailure(AdRequestReport request, const NuvoAdError& error) const;
  bool isLoadingAd() const { return m_LoadingUnit.has_value(); }

  // The unit that the cycle is waiting for.
  std::optional<std::string> m_LoadingUnit;
  RetryTimer m_Retry;

 private:
  void SetWinner();
  void CheckCacheExpired();
  AdRequestReport FloorRequest() const;

  // Every fill of the current cycle, cached or not.
  AdList cachedAdList;
  std::string waterfallConfig;
  AdTimer m_ExpiryCheck;
};

}  // namespace sumweave::Nuvolo
