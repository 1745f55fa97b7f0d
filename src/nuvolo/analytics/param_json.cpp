/*
 * Converts event parameters to JSON and back, so that the cache can store them.
 */
#include "nuvolo/analytics/param_json.h"

#include <nlohmann/json.hpp>

namespace sumweave::Nuvolo {
namespace {

struct JsonOf {
  Json operator()(std::monostate) const { return nullptr; }
  // The name is not stored, so a member with the number 2 is read back as the whole number 2 and
  // its text is "2".
  Json operator()(const ParamValue::EnumMember& member) const { return member.number; }
  Json operator()(const auto& value) const { return value; }
};

ParamValue ValueFromJson(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  // Must come before the next test, which accepts whole numbers too: 3 stays whole and 1.5 becomes
  // a double.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return JsonText(value);
}

}  // namespace

Json ParamsToJson(const EventParams& params) {
  Json object = Json::object();
  for (const auto& [name, value] : params) object[name] = std::visit(JsonOf(), value.Value());
  return object;
}

EventParams ParamsFromJson(const Json& object) {
  EventParams params;
  if (!object.is_object()) return params;
  for (const auto& [name, value] : object.items()) params.Set(name, ValueFromJson(value));
  return params;
}

}  // namespace sumweave::Nuvolo
