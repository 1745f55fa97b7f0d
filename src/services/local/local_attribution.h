#pragma once

#include "services/attribution_service.h"
#include "services/local/analytics_log.h"
#include "services/local/local_service.h"

namespace sumweave {

// Stands in for attribution. It knows of no campaign, so every install is organic.
class LocalAttribution final : public LocalService, public AttributionService {
 public:
  explicit LocalAttribution(AnalyticsLog& log) : m_Log(log) {}

  void Start(const AttributionSetup& setup, AttributionListener& listener) override;
  std::string InstallId() override { return "local-install"; }
  void SendEvent(const std::string& name, const ServiceParams& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const ServiceParams& additional) override;

  struct Script {
    // Without any, fetching them fails.
    std::optional<std::string> conversionData = R"({"af_status":"Organic"})";
  } script;

 private:
  AnalyticsLog& m_Log;
};

}  // namespace sumweave
