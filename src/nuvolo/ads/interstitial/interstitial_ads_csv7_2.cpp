/*
 * Keeps default ads loading beside the floor cycles and uses their revenue to decide where the
 * cycles begin. The first default fill sets the cycles going.
 */
#include "nuvolo/ads/interstitial/interstitial_ads_csv7_2.h"

#include <fmt/format.h>

#include <utility>

#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

// With more ads than this in both caches together, no default ad is loaded.
constexpr int kMaxCachedAds = 2;

}  // namespace

InterstitialAdsCsv7_2::InterstitialAdsCsv7_2(std::string unitId, std::string amazonInterstitialAdId,
                                             AdFloors floors, std::optional<int> size)
    : SafeInterstitialAds(std::move(unitId), std::move(amazonInterstitialAdId), std::move(floors), size) {}

void InterstitialAdsCsv7_2::Start() {
  SafeInterstitialAds::Start();
  LaunchSafeProcess();
}

bool InterstitialAdsCsv7_2::NeedsSafeAd() const {
  // Both limits must hold. With a configured size of 3 and one default ad, a total of 2 allows
  // another load and a total of 3 doesn't.
  return std::ssize(safeAdList) < ConfiguredSize(FirebaseRemoteConfig::default_interstitial_cache_size) &&
         CacheSize() <= kMaxCachedAds;
}

void InterstitialAdsCsv7_2::OnInterstitialAdLoadedEvent(NuvoAdInfo ad) {
  // Worked out before the base handler runs, as that takes the ad over and adds its revenue to the
  // history, which would no longer be empty.
  const bool isFirstAd = historyRevenueList.IsEmpty() && ad.isCached && ad.adUnitId == baseAdId;
  SafeInterstitialAds::OnInterstitialAdLoadedEvent(std::move(ad));
  if (isFirstAd) StartCycle();
}

double InterstitialAdsCsv7_2::GetDFHistoryMaxRevenue() {
  const double max = dfHistoryRevenueList.Max();
  NuvoLogger::Log(fmt::format("max default revenue : {}", max));
  return max;
}

}  // namespace sumweave::Nuvolo
