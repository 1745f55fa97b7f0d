/*
 * Runs interstitials from one unit, without floors or a cache of several ads, on top of
 * SingleUnitAd. ShowInterstitialAd refuses when no ad is ready; otherwise it reports the show and
 * starts it after the delay. The show counts as open from then on, and either the app's resume or
 * the hidden event can end it.
 */
#include "nuvolo/ads/interstitial/interstitial_ads_csv1.h"

#include <fmt/format.h>

#include <utility>

#include "common/enum_util.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

InterstitialAdsCsv1::InterstitialAdsCsv1(std::string unitId, std::string amazonInterstitialAdId)
    : SingleUnitAd(AdFormat::INTER, FullScreenAdKind::Interstitial, std::move(unitId),
                   std::move(amazonInterstitialAdId)) {}

void InterstitialAdsCsv1::Start() {
  AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, "csv1");
  SingleUnitAd::Start();
}

void InterstitialAdsCsv1::OnApplicationResumeEvent() {
  // A resume during the delay does nothing to the coming show, which isn't open yet.
  if (!IsShowOpen()) return;
  AdState::Instance().RecordClose();
  EndShow();
}

bool InterstitialAdsCsv1::ShowInterstitialAd(const std::string& placement, AdCustomData customData,
                                             AdDismissHandler onDismiss, float delay) {
  // Accepting a second show would lose the handler of the one that is about to begin.
  if (m_ShowDelay.IsPending()) return false;
  if (!IsInterstitialAdReady()) {
    AdAnalytics::SendNoAdEvent(format, placement);
    return false;
  }
  onDismissHandler = std::move(onDismiss);
  ShowAd(baseAdId);
  ReportAdShow(baseAdId, placement);
  ReportTriggerAndShow(baseAdId, placement, 1);
  // The callback outlives this call, so it owns the placement and the data, serialized up front.
  m_ShowDelay.Start(delay, [this, placement, json = SerializeCustomData(std::move(customData))] {
    ShowLoadedAd(placement, json);
    OpenShow();
  });
  return true;
}

void InterstitialAdsCsv1::OnAdEvent(const AdEvent& event) {
  // Handled apart from the rest because a close that finds no open show must be ignored, even in
  // the log.
  if (event.type == AdEventType::Hidden) return OnInterstitialHiddenEvent(event);

  NuvoLogger::Log(
      TAG, fmt::format("OnInterstitial{}Event: {}", EnumName(event.type), AdAnalytics::Describe(event)));
  if (event.type != AdEventType::RevenuePaid) return SingleUnitAd::OnAdEvent(event);

  AdReport report = AdAnalytics::ReportOf(event.ad);
  // The unit's one ad is the one on screen, so nothing is left in stock; the trigger event before
  // the show still counted it as 1.
  report.cacheSize = 0;
  report.storageTime = GetStorageTime();
  ReportLifecycle(AdLifecycle::RevenuePaid, report);
}

void InterstitialAdsCsv1::OnInterstitialHiddenEvent(const AdEvent& event) {
  if (!IsShowOpen()) return;
  AdState::Instance().RecordClose(event.ad.placement);
  NuvoLogger::Log(TAG, fmt::format("OnInterstitialHiddenEvent: {}, placement-{}",
                                   AdAnalytics::Describe(event), event.ad.placement));
  ReportLifecycle(AdLifecycle::Dismiss, AdAnalytics::ReportOf(event.ad));
  EndShow();
}

}  // namespace sumweave::Nuvolo
