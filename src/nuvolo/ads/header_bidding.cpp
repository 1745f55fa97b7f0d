/*
 * Starts the bidding network and hands its answers to the mediation service as an extra parameter
 * of the ad unit.
 */
#include "nuvolo/ads/header_bidding.h"

#include "engine/core/registry.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "services/ad_mediation_service.h"

namespace sumweave::Nuvolo::HeaderBidding {

void InitAmazon(const std::string& appId) {
  if (appId.empty()) return;
  const auto error = Service<AdBiddingService>().Initialize({.appId = appId,
                                                             .isLoggingEnabled = true,
                                                             .hasCustomMraidPolicy = true,
                                                             .adNetwork = kMediationPlatform,
                                                             .mraidVersions = {"1.0", "2.0", "3.0"}});
  // No error means success. Otherwise the analytics event carries just its name, and the message
  // goes to the log.
  if (!error) return;
  AnalyticsManager::SendEvent("ad_init_catch");
  NuvoLogger::Log("NuvoAds init error : " + *error);
}

void PassToMediation(const std::string& adUnitId, const AdBiddingService::BidAnswer& answer) {
  // A failed bid is passed on as well, under a key of its own, so the mediation service can tell
  // an error from a response.
  const char* key = answer.isError ? AdMediationService::kBidErrorKey : AdMediationService::kBidResponseKey;
  Service<AdMediationService>().SetLocalExtraParameter(adUnitId, key, answer.text);
}

}  // namespace sumweave::Nuvolo::HeaderBidding
