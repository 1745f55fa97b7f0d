/*
 * Builds the parameters of the events around a request to show an ad, and turns ad records into
 * reports and log text. Every event leaves through one helper, which adds the caller's extra
 * parameters before passing it to the analytics manager. Nothing is stored between calls.
 */
#include "nuvolo/ads/ad_analytics.h"

#include <fmt/format.h>

#include "nuvolo/analytics/analytics_manager.h"

namespace sumweave::Nuvolo::AdAnalytics {
namespace {

// `params` is a copy, so the extras added here do not leak into a set that the caller sends again.
void Send(const std::string& name, EventParams params, const EventParams& extra) {
  for (const auto& [key, value] : extra) params.Set(key, value);
  AnalyticsManager::SendEvent(name, params);
}

// Any format but REWARDED gets the interstitial name, so a caller must leave out APPOPEN and
// BANNER if they are not to count as interstitials.
const char* TriggerEventOf(AdFormat format) {
  return format == AdFormat::REWARDED ? EventConst::CorvelRewardedTrigger
                                      : EventConst::CorvelInterstititalTrigger;
}

const char* ShowEventOf(AdFormat format) {
  return format == AdFormat::REWARDED ? EventConst::CorvelRewardedShow : EventConst::CorvelInterstititalShow;
}

std::string DescribeAd(const std::string& unitId, double revenue, const std::string& networkName) {
  return fmt::format("id-{}, revenue-{}, network-{}", unitId, revenue, networkName);
}

}  // namespace

void SendRefusal(AdFormat format, AdResult result, const std::string& placement, const EventParams& extra) {
  Send(EventConst::AdShow, {{AdParameter::AdFormat, format}, {AdParameter::AdPlacement, placement}}, {});
  Send(EventConst::AdResult,
       {{AdParameter::AdFormat, format},
        {AdParameter::AdResult, result},
        {AdParameter::AdPlacement, placement}},
       extra);
}

void SendEmptyTrigger(AdFormat format, const std::string& placement, const EventParams& extra) {
  Send(TriggerEventOf(format), {{AdParameter::CorvelScene, placement}, {AdParameter::CorvelCache, 0}}, extra);
}

void SendNoAdEvent(AdFormat format, const std::string& placement, const EventParams& extra) {
  SendRefusal(format, AdResult::NoAd, placement, extra);
  SendEmptyTrigger(format, placement, extra);
}

void SendAdShow(AdFormat format, const std::string& unitId, const std::string& placement,
                const std::string& networkName, const EventParams& extra) {
  Send(EventConst::AdShow,
       {{AdParameter::AdFormat, format},
        {AdParameter::AdUnitId, unitId},
        {AdParameter::AdPlacement, placement},
        {AdParameter::AdPlatform, networkName}},
       extra);
}

void SendTriggerAndShow(AdFormat format, const AdReport& ad, const EventParams& extra) {
  EventParams params{{AdParameter::CorvelScene, ad.placement},
                     {AdParameter::CorvelCache, ad.cacheSize},
                     {AdParameter::CorvelRequestKey, ad.requestKey},
                     {AdParameter::CorvelAdId, ad.unitId},
                     {AdParameter::CorvelStorageTime, ad.storageTime}};
  Send(TriggerEventOf(format), params, extra);
  // The cache size belongs to the trigger alone, so it is removed between the two sends.
  params.Remove(AdParameter::CorvelCache);
  Send(ShowEventOf(format), params, extra);
}

AdReport ReportOf(const MediatedAd& ad) {
  // Fields not named here, such as the request key, cache size and storage time, keep their
  // defaults until the caller sets them.
  return {.unitId = ad.unitId,
          .revenue = ad.revenue,
          .source = ad.networkName,
          .format = ad.format,
          .placement = ad.placement,
          .waterfall = ad.waterfall};
}

AdReport ReportOf(const NuvoAdInfo& ad) {
  // Values are matched by position, and swapping two strings, say network and placement, would
  // still compile.
  return ReportOf(
      MediatedAd{ad.adUnitId, ad.revenue, ad.networkName, ad.adFormat, ad.placement, ad.waterfall});
}

std::string Describe(const NuvoAdInfo& ad) { return DescribeAd(ad.adUnitId, ad.revenue, ad.networkName); }

std::string Describe(const AdEvent& event) {
  // Starts with a comma because it is appended: a failed load of unit u1 with code 204 and message
  // none gives "id-u1, code-204, message-none".
  const std::string error = fmt::format(", code-{}, message-{}", event.error.code, event.error.message);
  // A failed load has no ad to describe, so revenue and network are left out.
  if (event.type == AdEventType::LoadFailed) return "id-" + event.ad.unitId + error;
  const std::string ad = DescribeAd(event.ad.unitId, event.ad.revenue, event.ad.networkName);
  return event.type == AdEventType::DisplayFailed ? ad + error : ad;
}

}  // namespace sumweave::Nuvolo::AdAnalytics
