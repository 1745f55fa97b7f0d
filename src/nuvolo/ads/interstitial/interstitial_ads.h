#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/insertion_map.h"
#include "nuvolo/ads/ad_timer.h"
#include "nuvolo/ads/base_ads.h"
#include "services/nuvo_max_ads_manager.h"

namespace sumweave::Nuvolo {

// The cache of the floor strategies and the life of a show, through the ad-manager library. However the
// library fails to report, the game gets its close callback: from the watchdog when the ad never appears, and
// after the app's resume when the close is lost. What to load is left to the strategies.
class InterstitialAds : public BaseAds {
 public:
  static constexpr char TAG[] = "NuvoAdsInter";

  // Ignores a function name that it doesn't know.
  void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                const std::string& args1);
  void OnApplicationResumeEvent() override;

  bool IsInterstitialReady() const;
  virtual bool ShowInterstitial(const std::string& placement, AdCustomData customData,
                                AdDismissHandler onDismiss, float delay);

 protected:
  // A fill belongs to the cache and to its cycle at once, and either may let go of it first.
  using AdList = std::vector<std::shared_ptr<NuvoAdInfo>>;

  InterstitialAds(std::string baseAdId, std::string amazonInterstitialAdId, AdFloors floors);

  virtual void OnInterstitialAdLoadedEvent(NuvoAdInfo ad) = 0;
  virtual void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const NuvoAdError& error) = 0;
  // A show has taken an ad from the cache and is over.
  virtual void Reload() = 0;
  virtual void OnInterstitialAdDisplayedEvent(const NuvoAdInfo& ad);
  virtual void OnInterstitialAdRevenuePaidEvent(const NuvoAdInfo& ad);
  virtual void OnInterstitialAdHiddenEvent(const NuvoAdInfo& ad);
  // What the strategy adds to the events of a request to show.
  virtual EventParams LoadStateParams() const { return {}; }
  virtual std::string_view NotReadyLine() const { return "Interstital not ready"; }

  // The load counts as in flight until it is answered or times out.
  void LoadFromLibrary(const std::string& adUnitId);
  int CacheSize() const { return static_cast<int>(nuvoAdsList.size() + safeAdList.size()); }
  int WinnerCount() const;
  // The first of those that pay most, or null.
  static std::shared_ptr<NuvoAdInfo> BestOf(const AdList& ads);
  // Tells whether there were any.
  bool DestroyExpiredAds();
  // Ends the show shortly, unless its close arrives meanwhile.
  void ScheduleResumeReplay();
  void ReportDismiss(const NuvoAdInfo& ad) const;

  // The cached ads of the floors, and those of the default unit for the strategies that keep them apart.
  AdList nuvoAdsList;
  AdList safeAdList;

 private:
  static NuvoMaxAdsManager& Library();

  void OnLoadFailed(const std::string& adUnitId, const NuvoAdError& error);
  void OnInterstitialAdDisplayFailedEvent(const NuvoAdInfo& ad, const NuvoAdError& error);
  void CheckLoadingTaskTimeout();
  void CancelTheLoadTask(const std::string& unitId);

  std::shared_ptr<NuvoAdInfo> GetOptimalAd() const;
  void ShowInterstitialAds(const NuvoAdInfo& ad, const std::string& placement,
                           const std::string& customDataJson);
  void DismissTask(const NuvoAdInfo& ad, const std::string& placement);
  void CancelDismissTask() { m_Watchdog.Cancel(); }
  void ReplayClose();
  void EndShow();

  InsertionMap<std::string, DateTime> loadingAdTimeDict;
  // The ad on screen, once its revenue has been reported.
  std::optional<NuvoAdInfo> cachedInterAdInfo;
  AdTimer m_ShowDelay;
  AdTimer m_Watchdog;
  AdTimer m_ResumeReplay;
};

}  // namespace sumweave::Nuvolo
