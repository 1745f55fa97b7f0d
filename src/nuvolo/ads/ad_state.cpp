/*
 * Stamps the close of a full-screen ad, giving a named placement the same instant as the global
 * cap.
 */
#include "nuvolo/ads/ad_state.h"

#include "engine/core/registry.h"

namespace sumweave::Nuvolo {

AdState& AdState::Instance() { return PerLaunch<AdState>(); }

void AdState::RecordClose(const std::string& placement) {
  AdHiddenTime = DateTime::Now();
  if (!placement.empty()) AdHiddenTimeDict[placement] = AdHiddenTime;
}

}  // namespace sumweave::Nuvolo
