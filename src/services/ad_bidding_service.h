#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sumweave {

// The header-bidding network, whose bids the mediation service weighs against its own networks.
class AdBiddingService {
 public:
  struct Settings {
    std::string appId;
    bool isLoggingEnabled = false;
    bool hasCustomMraidPolicy = false;
    std::string adNetwork;
    std::vector<std::string> mraidVersions;
  };

  enum class BidKind { Banner, Interstitial, Video };

  // An interstitial has no size.
  struct BidRequest {
    BidKind kind = BidKind::Banner;
    std::string slotId;
    int width = 0;
    int height = 0;
  };

  struct BidAnswer {
    bool isError = false;
    // The response, or the error's message.
    std::string text;
  };

  virtual ~AdBiddingService() = default;

  // Returns what went wrong, if anything did.
  virtual std::optional<std::string> Initialize(const Settings& settings) = 0;
  virtual bool IsInitialized() const = 0;
  // Answers later on the main thread, at most once. The request is released with its answer.
  virtual void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> onAnswer) = 0;
};

}  // namespace sumweave
