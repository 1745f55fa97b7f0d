/*
 * Runs the load cycle of a format that has a single unit. Start subscribes and loads, a failed
 * load is repeated by the retry timer, and the end of a show loads the next ad. Derived classes
 * begin the show and handle the events that are ignored here.
 */
#include "nuvolo/ads/single_unit_ad.h"

#include <utility>

#include "nuvolo/ads/ad_analytics.h"

namespace sumweave::Nuvolo {

SingleUnitAd::SingleUnitAd(AdFormat adFormat, FullScreenAdKind kind, std::string unitId, std::string slotId)
    : Ad(adFormat, std::move(unitId), std::move(slotId)), m_Kind(kind) {}

void SingleUnitAd::Start() {
  Mediation().Subscribe(m_Kind, Guard([this](const AdEvent& event) { OnAdEvent(event); }));
  LoadAd();
}

bool SingleUnitAd::IsReady() const { return Mediation().IsReady(m_Kind, baseAdId); }

void SingleUnitAd::ShowLoadedAd(const std::string& placement, const std::string& customDataJson) {
  Mediation().Show(m_Kind, baseAdId, placement, customDataJson);
}

void SingleUnitAd::EndShow() {
  CloseShow();
  // The key of the shown ad is cleared before LoadAd generates a new one for the same unit.
  ClearShowedReqeustKey(baseAdId);
  LoadAd();
  // Comes last, so the show is closed and the next load under way when the game reacts.
  CallOnce(onDismissHandler);
}

void SingleUnitAd::OnAdEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEventType::Loaded: {
      m_Retry.Reset();
      CacheFilledTime(event.ad.unitId);
      AdRequestReport report = RequestReport(event.ad.unitId);
      report.revenue = event.ad.revenue;
      return ReportRequest(EventConst::AdFilled, report);
    }
    case AdEventType::LoadFailed: {
      AdRequestReport report = RequestReport(event.ad.unitId);
      report.failReason = LoadFailReason(event.error);
      ReportRequest(EventConst::AdRequestFailed, report);
      return m_Retry.Schedule([this] { LoadAd(); });
    }
    case AdEventType::Displayed: return OpenShow();
    case AdEventType::DisplayFailed: {
      AdReport report = AdAnalytics::ReportOf(event.ad);
      report.failReason = event.error.message;
      ReportLifecycle(AdLifecycle::DisplayFailed, report);
      // A failed display ends like a closed ad, so the game's dismiss handler runs here too.
      return EndShow();
    }
    // Hidden ends up here as well. An override has to catch it and call EndShow, or no further ad
    // is loaded after a show.
    default: return;
  }
}

void SingleUnitAd::LoadAd() {
  GenerateReqeustKey(baseAdId);
  ReportRequest(EventConst::AdRequest, RequestReport(baseAdId));
  LoadAfterBid(baseAdId, [this] { Mediation().Load(m_Kind, baseAdId); });
}

AdRequestReport SingleUnitAd::RequestReport(const std::string& adUnitId) const {
  return {.waterfallConfig = adUnitId, .requestType = "2-0", .requestKey = requestKey};
}

}  // namespace sumweave::Nuvolo
