/*
 * Answers the attribution listener from the script and writes events to the shared log.
 */
#include "services/local/local_attribution.h"

namespace sumweave {

void LocalAttribution::Start(const AttributionSetup&, AttributionListener& listener) {
  // The listener is held by reference, so it must still exist when this runs. The script is read
  // then too, not at the call.
  Later([this, &listener] {
    if (!script.conversionData) return listener.onConversionDataFail("No conversion data");
    listener.onConversionDataSuccess(*script.conversionData);
  });
}

void LocalAttribution::SendEvent(const std::string& name, const ServiceParams& values) {
  m_Log.Write("attribution", name, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const ServiceParams& additional) {
  ServiceParams values = {{"monetization_network", revenue.monetizationNetwork},
                          {"mediation_network", revenue.mediationNetwork},
                          {"currency", revenue.currency},
                          {"revenue", revenue.amount}};
  // Added last, so in the log an additional value replaces an earlier one with the same key.
  values.insert(values.end(), additional.begin(), additional.end());
  SendEvent("af_ad_revenue", values);
}

}  // namespace sumweave
