#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "nuvolo/analytics/event_params.h"
#include "nuvolo/conversion/ad_event_names.h"

namespace sumweave::Nuvolo {

// What is known about an ad that was, or should have been, on screen. Each event takes the fields it needs.
struct AdReport {
  std::string unitId;
  double revenue = 0;
  // The network's name.
  std::string source;
  // "INTER", "REWARDED", "APPOPEN", or the banner's format.
  std::string format;
  std::string placement;
  std::string waterfall;
  std::string requestKey;
  // The reward, as JSON.
  std::string rewardData;
  bool isRewardReceived = false;
  std::string failReason;
  // The number of cached ads; not sent when negative.
  int cacheSize = -1;
  int storageTime = 0;
  int impressionTime = 0;
};

struct AdRequestReport {
  std::string format;
  std::string waterfallConfig;
  std::string requestType;
  std::string requestKey;
  // The number of cached ads; not sent when negative.
  int cacheSize = -1;
  std::string failReason;
  std::string waterfall;
  double revenue = 0;
};

// The analytics of ads. Every impression's revenue also feeds attribution and the conversion rules.
namespace EventManager {

// Only `DisplayFailed`, `RevenuePaid` and `Dismiss` are reported.
void TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const AdReport& ad);
// `eventName` is "ad_request", "ad_filled" or "ad_request_failed".
void TriggerAdRequestEvent(const std::string& eventName, const AdRequestReport& request);
void TriggerPatchAdDisplayedEvent(const AdReport& ad);

// Starts this launch's entry in the history of rewarded impressions.
void SessionStart();
// How many rewarded ads may be cached for this player, going by that history. Never negative.
int64_t RewardedAdsCacheMax();

// Adds "app_version" unless it is there.
EventParams FillCustomData(EventParams customData = {});
// Adds a text that is not empty; one too long for the service is cut into `key_0`, `key_1` and so on.
void DealLongParam(EventParams& params, std::string_view key, std::string_view text);

}  // namespace EventManager
}  // namespace sumweave::Nuvolo
