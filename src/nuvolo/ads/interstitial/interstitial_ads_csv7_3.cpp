/*
 * Starts with floor cycles that may fall back on the default unit, and hands that unit to the safe
 * process once a climb has failed at the top. From then on a failed first load climbs from the
 * default ad's revenue instead of loading the default unit itself.
 */
#include "nuvolo/ads/interstitial/interstitial_ads_csv7_3.h"

#include <fmt/format.h>

#include <utility>

#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {
namespace {

constexpr int kMaxBackOffExponent = 4;

}  // namespace

InterstitialAdsCsv7_3::InterstitialAdsCsv7_3(std::string unitId, std::string amazonInterstitialAdId,
                                             AdFloors floors, std::optional<int> size)
    : SafeInterstitialAds(std::move(unitId), std::move(amazonInterstitialAdId), std::move(floors), size) {
  m_Retry.SetMaxExponent(kMaxBackOffExponent);
  m_SafeRetry.SetMaxExponent(kMaxBackOffExponent);
  // Applies the configured length before any revenue is added.
  UpdateHistorySize();
}

bool InterstitialAdsCsv7_3::ShowInterstitial(const std::string& placement, AdCustomData customData,
                                             AdDismissHandler onDismiss, float delay) {
  NuvoLogger::Log(TAG, "ShowInterstitial: " + placement);
  return SafeInterstitialAds::ShowInterstitial(placement, std::move(customData), std::move(onDismiss), delay);
}

std::string InterstitialAdsCsv7_3::GetLoadState() const {
  // "Wait" means that no floor load is under way but a retry is scheduled. While a unit is
  // loading, the base's answer stands even if a retry is pending.
  return !isLoadingAd() && m_Retry.IsPending() ? "Wait" : SafeInterstitialAds::GetLoadState();
}

double InterstitialAdsCsv7_3::BestRecentRevenue() {
  const double max = GetHistoryMaxRevenue();
  NuvoLogger::Log(TAG, fmt::format("max revenue : {}, history size: {}", max, historyRevenueList.Size()));
  return max;
}

void InterstitialAdsCsv7_3::OnInterstitialAdLoadedEvent(NuvoAdInfo ad) {
  // Read again at each fill, before its revenue is added, so that a remote value fetched since the
  // last one takes effect.
  UpdateHistorySize();
  SafeInterstitialAds::OnInterstitialAdLoadedEvent(std::move(ad));
  NuvoLogger::Log(TAG,
                  fmt::format("current history revenue {}", fmt::join(historyRevenueList.Revenues(), ",")));
}

void InterstitialAdsCsv7_3::OnInterstitialAdRevenuePaidEvent(const NuvoAdInfo& ad) {
  // Revenue events from this network go no further, so the base handler never sees them.
  if (ad.networkName == AdAnalytics::kUnreportedNetwork) return;
  SafeInterstitialAds::OnInterstitialAdRevenuePaidEvent(ad);
}

// This strategy reports every close, even one that comes after the show was ended without it.
void InterstitialAdsCsv7_3::OnInterstitialAdHiddenEvent(const NuvoAdInfo& ad) {
  if (!IsShowOpen()) ReportDismiss(ad);
  SafeInterstitialAds::OnInterstitialAdHiddenEvent(ad);
}

void InterstitialAdsCsv7_3::OnWinFailed() {
  // The default unit now belongs to the safe process, so the cycle aims above what that unit pays.
  if (shouldLaunchSafeProgress) return ClimbFrom(GetCurrentDFRevenue());
  SafeInterstitialAds::OnWinFailed();
}

void InterstitialAdsCsv7_3::OnTopFailed() {
  SafeInterstitialAds::OnTopFailed();
  // The exchange returns the old value, so this launch happens on the first failed climb only. The
  // flag is already true when the request goes out, which ClaimAnswer needs to recognise its
  // answer.
  if (!std::exchange(shouldLaunchSafeProgress, true)) LaunchSafeProcess();
}

void InterstitialAdsCsv7_3::UpdateHistorySize() {
  historyRevenueList.SetSize(ConfiguredSize(FirebaseRemoteConfig::history_ad_cache_size));
}

double InterstitialAdsCsv7_3::GetCurrentDFRevenue() {
  // A default ad in hand is the best measure of what the unit pays now. Without one, the highest
  // remembered default revenue stands in.
  if (!safeAdList.empty()) {
    NuvoLogger::Log(TAG, fmt::format("current default revenue : {}", safeAdList.front()->revenue));
    return safeAdList.front()->revenue;
  }
  const double max = dfHistoryRevenueList.Max();
  NuvoLogger::Log(TAG, fmt::format("max 3 default revenue : {}", max));
  return max;
}

}  // namespace sumweave::Nuvolo
