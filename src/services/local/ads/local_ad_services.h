#pragma once

#include "services/local/ads/local_ad_bidding.h"
#include "services/local/ads/local_ad_library.h"
#include "services/local/ads/local_ad_mediation.h"

namespace sumweave {

// The three ad stand-ins on their one network.
struct LocalAdServices {
  LocalAdNetwork network;
  LocalAdMediation mediation{network};
  LocalAdBidding bidding{network};
  LocalAdLibrary library{network};
};

}  // namespace sumweave
