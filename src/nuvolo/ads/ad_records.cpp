/*
 * Maps JSON onto the ad records, and writes the data of a show as JSON. Each `ReadFields` ties
 * keys to members, the two deserializers return a whole record or a blank one, and the two
 * serializers produce the texts that accompany a show.
 */
#include "nuvolo/ads/ad_records.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "nuvolo/analytics/param_json.h"
#include "nuvolo/conversion/ad_events.h"

namespace sumweave::Nuvolo {

// The key strings are the contract with whoever writes the JSON, so they must stay when a member
// is renamed.
void AdConfigInfo::ReadFields(JsonFields& fields) {
  fields.Read("aid", aid);
  fields.Read("ecpm", ecpm);
  fields.Read("keywords", keywords);
}

void TopAdConfig::ReadFields(JsonFields& fields) {
  fields.Read("interstitial", interstitial);
  fields.Read("rewarded", rewarded);
}

void InterLogicConfig::Config::ReadFields(JsonFields& fields) {
  fields.Read("logic", logic);
  fields.Read("size", size);
}

std::string InterLogicConfig::Config::ToString() const {
  return fmt::format("Logic: {}, Size: {}", logic, size);
}

void InterLogicConfig::ReadFields(JsonFields& fields) {
  fields.Read("day", day);
  fields.Read("config", config);
}

std::string InterLogicConfig::ToString() const {
  // Day 3 with logic 1 and size 2 gives "Day: 3, Config: Logic: 1, Size: 2"; without a config the
  // text stops after the second label.
  return fmt::format("Day: {}, Config: {}", day, config ? config->ToString() : "");
}

void AdBlock::ReadFields(JsonFields& fields) {
  fields.Read("campaign", campaign);
  fields.Read("block_num", block_num);
}

void NuvoAdInfo::ReadFields(JsonFields& fields) {
  fields.Read("adUnitId", adUnitId);
  fields.Read("revenue", revenue);
  fields.Read("networkName", networkName);
  fields.Read("placement", placement);
  fields.Read("adFormat", adFormat);
  fields.Read("waterfall", waterfall);
  fields.Read("networkPlacement", networkPlacement);
  fields.Read("cacheTime", cacheTime);
  fields.Read("isCached", isCached);
}

void NuvoAdError::ReadFields(JsonFields& fields) {
  fields.Read("code", code);
  fields.Read("message", message);
  fields.Read("mediatedNetworkErrorCode", mediatedNetworkErrorCode);
  fields.Read("mediatedNetworkErrorMessage", mediatedNetworkErrorMessage);
  fields.Read("latencyMillis", latencyMillis);
  fields.Read("waterfall", waterfall);
}

NuvoAdInfo DeserializeAdInfo(std::string_view json) {
  // Unreadable text gives an empty unit id and revenue 0, so callers get a record either way.
  return ParseJsonRecord<NuvoAdInfo>(json).value.value_or(NuvoAdInfo());
}

NuvoAdError DeserializeAdError(std::string_view json) {
  return ParseJsonRecord<NuvoAdError>(json).value.value_or(NuvoAdError());
}

std::string SerializeCustomData(AdCustomData customData) {
  return WriteJson(ParamsToJson(EventManager::FillCustomData(std::move(customData))));
}

std::string SerializeRewardList(const AdRewardList& rewardList) {
  // Without this, an empty list would be written as an empty object.
  if (rewardList.empty()) return {};
  Json object = Json::object();
  // A repeated name keeps its last amount: coins 10 and then coins 5 gives coins 5.
  for (const auto& [name, amount] : rewardList) object[name] = amount;
  return WriteJson(object);
}

}  // namespace sumweave::Nuvolo
