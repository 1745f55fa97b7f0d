#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/json_fields.h"
#include "nuvolo/ads/ad_request.h"
#include "services/ecpm.h"

// The records that reach the ad code as JSON, whose keys are the field names. A text that can't be read
// counts as empty.
namespace sumweave::Nuvolo {

// An ad unit that fills only at or above a price floor.
struct AdConfigInfo {
  std::string aid;
  double ecpm = 0;
  std::string keywords;

  void ReadFields(JsonFields& fields);
};

// Used in the order given, which must be highest floor first.
using AdFloors = std::vector<AdConfigInfo>;

struct TopAdConfig {
  AdFloors interstitial;
  AdFloors rewarded;

  void ReadFields(JsonFields& fields);
};

// The interstitial strategy for players who installed more than `day` days ago.
struct InterLogicConfig {
  struct Config {
    int logic = 0;
    int size = 0;

    void ReadFields(JsonFields& fields);
    std::string ToString() const;
  };

  int day = 0;
  std::optional<Config> config;

  void ReadFields(JsonFields& fields);
  std::string ToString() const;
};

// Spares the players of a campaign their first `block_num` interstitials.
struct AdBlock {
  std::string campaign;
  int block_num = 0;

  void ReadFields(JsonFields& fields);
};

// An ad as the ad-manager library describes it.
struct NuvoAdInfo {
  std::string adUnitId;
  double revenue = 0;
  std::string networkName;
  std::string placement;
  std::string adFormat;
  std::string waterfall;
  std::string networkPlacement;
  // Milliseconds of universal time.
  std::int64_t cacheTime = 0;
  bool isCached = false;

  // The rest is filled in by the strategy.
  bool isWinner = false;
  std::string requestType;
  std::string requestKey;
  DateTime filledTime;

  void ReadFields(JsonFields& fields);
};

struct NuvoAdError {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
  std::int64_t latencyMillis = 0;
  std::string waterfall;

  void ReadFields(JsonFields& fields);
};

NuvoAdInfo DeserializeAdInfo(std::string_view json);
NuvoAdError DeserializeAdError(std::string_view json);

// Adds the application's version, as every show does.
std::string SerializeCustomData(AdCustomData customData);
// An empty list gives an empty text.
std::string SerializeRewardList(const AdRewardList& rewardList);

}  // namespace sumweave::Nuvolo
