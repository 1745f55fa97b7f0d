#pragma once

#include <string>

#include "engine/core/object.h"
#include "services/attribution_service.h"

namespace sumweave::Nuvolo {

// The campaign of an install that no advertisement led to.
inline constexpr char kOrganicCampaign[] = "organic";

// Listens to the attribution service, and records the first conversion data of an install as its campaign.
class NuvoloAppsFlyerObj final : public Object, public AttributionListener {
 public:
  static constexpr char kCampaignKey[] = "NuvoAppsflyerCampaign";

  void Initialize(const std::string& devKey, const std::string& appId, bool isDebug);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void OnRequestResponse(int statusCode) override;
  void OnInAppResponse(int statusCode) override;
};

}  // namespace sumweave::Nuvolo
