/*
 * Shows one app-open unit on top of SingleUnitAd. ShowAppOpenAd refuses when no ad is ready;
 * otherwise it keeps the dismiss handler, reports the show and starts it. Events come back through
 * OnAdEvent, which handles revenue and closing itself and leaves the rest to the base class.
 */
#include "nuvolo/ads/app_open_ads.h"

#include <fmt/format.h>

#include <utility>

#include "common/enum_util.h"
#include "nuvolo/ads/ad_analytics.h"
#include "nuvolo/ads/ad_state.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

AppOpenAds::AppOpenAds(std::string unitId)
    : SingleUnitAd(AdFormat::APPOPEN, FullScreenAdKind::AppOpen, std::move(unitId), {}) {}

bool AppOpenAds::ShowAppOpenAd(const std::string& placement, AdCustomData customData,
                               AdDismissHandler onDismiss) {
  if (!IsAppOpenAdReady()) {
    AdAnalytics::SendRefusal(format, AdResult::NoAd, placement);
    return false;
  }
  // Kept after the readiness check, so a refused call leaves an earlier handler in place and drops
  // its own without calling it.
  onDismissHandler = std::move(onDismiss);
  ReportAdShow(baseAdId, placement);
  ShowAd(baseAdId);
  ShowLoadedAd(placement, SerializeCustomData(std::move(customData)));
  return true;
}

void AppOpenAds::OnAdEvent(const AdEvent& event) {
  NuvoLogger::Log(TAG,
                  fmt::format("OnAppOpen{}Event: {}", EnumName(event.type), AdAnalytics::Describe(event)));
  switch (event.type) {
    case AdEventType::RevenuePaid:
      return ReportLifecycle(AdLifecycle::RevenuePaid, AdAnalytics::ReportOf(event.ad));
    case AdEventType::Hidden:
      AdState::Instance().RecordClose();
      ReportLifecycle(AdLifecycle::Dismiss, AdAnalytics::ReportOf(event.ad));
      return EndShow();
    default: return SingleUnitAd::OnAdEvent(event);
  }
}

}  // namespace sumweave::Nuvolo
