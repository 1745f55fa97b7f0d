#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/registry.h"
#include "services/local/ads/local_ad_bidding.h"
#include "services/local/ads/local_ad_library.h"
#include "services/local/ads/local_ad_mediation.h"

namespace sumweave {

// The three ad stand-ins on their one network, published as the services of this launch.
struct LocalAdServices {
  LocalAdServices(std::uint64_t seed, std::string_view floorsJson) : network(seed, floorsJson) {
    TheRegistry().Publish<AdMediationService>(mediation);
    TheRegistry().Publish<AdBiddingService>(bidding);
    TheRegistry().Publish<NuvoMaxAdsManager>(library);
  }

  LocalAdNetwork network;
  LocalAdMediation mediation{network};
  LocalAdBidding bidding{network};
  LocalAdLibrary library{network};
};

}  // namespace sumweave
