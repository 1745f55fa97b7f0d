#pragma once

#include <string>

#include "services/ad_bidding_service.h"

// The steps between the header-bidding network and the mediation service.
namespace sumweave::Nuvolo::HeaderBidding {

// Starts the network unless the id is empty. A failure is reported and ads go on without it.
void InitAmazon(const std::string& appId);
// Lets the answer take part in the unit's next load.
void PassToMediation(const std::string& adUnitId, const AdBiddingService::BidAnswer& answer);

}  // namespace sumweave::Nuvolo::HeaderBidding
