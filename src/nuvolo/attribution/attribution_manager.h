#pragma once

#include <string>

// Starts the attribution service, which then receives the hub's conversion, ad revenue and purchase events.
namespace sumweave::Nuvolo::AttributionManager {

// Does nothing while the settings hold no developer key.
void Initialize();

// The campaign that led to the install, or "organic".
std::string GetCampaign();

}  // namespace sumweave::Nuvolo::AttributionManager
