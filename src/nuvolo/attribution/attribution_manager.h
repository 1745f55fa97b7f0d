#pragma once

#include <string>

#include "nuvolo/events/nuvo_event_handler.h"

// Starts the attribution service and passes on to it what the layer reports on the event hub.
namespace sumweave::Nuvolo::AttributionManager {

// Does nothing while the settings hold no developer key.
void Initialize();

// Each does nothing unless the service has been started.
void TrackEvent(const std::string& eventToken);
void TrackRevenueEvent(const std::string& eventToken, const std::string& currency, double value);
void AdTrackEvent(const AdImpression& impression);
void PurchaseEvent(const PurchaseRecord& purchase);

// The campaign that led to the install, or "organic". The social network's deep link has the first say.
std::string GetCampaign();

}  // namespace sumweave::Nuvolo::AttributionManager
