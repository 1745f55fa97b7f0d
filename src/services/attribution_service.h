#pragma once

#include <string>

#include "services/service_params.h"

namespace sumweave {

// Receives what the attribution service learns. The data are JSON objects.
class AttributionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void OnRequestResponse(int statusCode) = 0;
  virtual void OnInAppResponse(int statusCode) = 0;

 protected:
  ~AttributionListener() = default;
};

struct AttributionSetup {
  std::string devKey;
  std::string appId;
  bool isDebug = false;
  bool collectConsentData = false;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double amount = 0;
};

// The mobile attribution service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  // The listener must live for the rest of the launch.
  virtual void Start(const AttributionSetup& setup, AttributionListener& listener) = 0;
  virtual std::string InstallId() = 0;

  virtual void SendEvent(const std::string& name, const ServiceParams& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const ServiceParams& additional) = 0;
};

}  // namespace sumweave
