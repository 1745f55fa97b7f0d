#pragma once

#include <string>
#include <string_view>

#include "nuvolo/ads/ad_format.h"
#include "nuvolo/ads/ad_records.h"
#include "nuvolo/analytics/event_params.h"
#include "nuvolo/conversion/ad_events.h"
#include "services/ad_mediation_service.h"

// The events that every format sends about a request to show. `extra` parameters go last.
namespace sumweave::Nuvolo::AdAnalytics {

// Interstitial and banner revenue from this network is not reported.
inline constexpr std::string_view kUnreportedNetwork = "QuillbayAds";

// "ad_show", then "ad_result" with the extra parameters.
void SendRefusal(AdFormat format, AdResult result, const std::string& placement,
                 const EventParams& extra = {});
// The trigger event of an interstitial or a video that has nothing to show.
void SendEmptyTrigger(AdFormat format, const std::string& placement, const EventParams& extra = {});
// The refusal for want of an ad, then the empty trigger.
void SendNoAdEvent(AdFormat format, const std::string& placement, const EventParams& extra = {});

void SendAdShow(AdFormat format, const std::string& unitId, const std::string& placement,
                const std::string& networkName, const EventParams& extra = {});
// The trigger event and the show event of an interstitial or a video that is about to be shown.
void SendTriggerAndShow(AdFormat format, const AdReport& ad, const EventParams& extra = {});

AdReport ReportOf(const MediatedAd& ad);
AdReport ReportOf(const NuvoAdInfo& ad);

// The details that a log line gives of an ad or an event.
std::string Describe(const NuvoAdInfo& ad);
std::string Describe(const AdEvent& event);

}  // namespace sumweave::Nuvolo::AdAnalytics
