#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "services/ad_bidding_service.h"
#include "services/local/ads/local_ad_network.h"

namespace sumweave {

// Header bidding over the local network: a slot is asked for a price as a unit would be.
class LocalAdBidding final : public AdBiddingService, public Object {
 public:
  explicit LocalAdBidding(LocalAdNetwork& network) : m_Network(network) {}

  std::optional<std::string> Initialize(const Settings&) override {
    m_IsInitialized = !startError;
    return startError;
  }

  bool IsInitialized() const override { return m_IsInitialized; }

  void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> onAnswer) override {
    const std::string bid = fmt::format("{}x{}", request.width, request.height);
    m_Network.Request(*this, request.slotId, "BID",
                      [bid, onAnswer = std::move(onAnswer)](const AdEvent& answer) {
                        const bool isError = answer.type == AdEventType::LoadFailed;
                        onAnswer({isError, isError ? answer.error.message : bid});
                      });
  }

  // Set by a test to make the start fail.
  std::optional<std::string> startError;

 private:
  LocalAdNetwork& m_Network;
  bool m_IsInitialized = false;
};

}  // namespace sumweave
