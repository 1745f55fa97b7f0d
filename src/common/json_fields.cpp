#include "common/json_fields.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "common/number_text.h"

namespace sumweave {
namespace {

// Copying and writing a value recurse into it.
constexpr int kMaxDepth = 64;

std::optional<std::vector<std::string>> TextsOf(const Json& list) {
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const Json& item : list) {
    if (!item.is_primitive()) return std::nullopt;
    texts.push_back(item.is_null() ? "" : JsonText(item));
  }
  return texts;
}

// Also takes "4.0", which is how some tools write every number.
std::optional<int> ParseWholeNumber(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  const auto number = ParseDouble(text);
  if (!number || *number < Limits::min() || *number > Limits::max()) return std::nullopt;
  const int whole = static_cast<int>(*number);
  return whole == *number ? std::optional(whole) : std::nullopt;
}

}  // namespace

Json ParseJson(std::string_view text) {
  bool isTooDeep = false;
  const auto keepShallow = [&](int depth, Json::parse_event_t, Json&) {
    isTooDeep = isTooDeep || depth > kMaxDepth;
    return !isTooDeep;
  };
  Json value = Json::parse(text, keepShallow, /*allow_exceptions=*/false);
  if (isTooDeep) return Json(Json::value_t::discarded);
  return value;
}

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

JsonResult<std::vector<std::string>> ParseJsonTexts(std::string_view text) {
  auto texts = TextsOf(ParseJson(text));
  if (!texts) return {std::nullopt, "Expected a JSON list of texts."};
  return {std::move(texts), ""};
}

std::string JsonFields::VisitObject(std::string_view text, const Visitor& visit) {
  std::string error;
  Visit(ParseJson(text), visit, error);
  return error;
}

std::string JsonFields::VisitList(std::string_view text, const Visitor& visit) {
  std::string error;
  VisitEach(ParseJson(text), visit, error);
  return error;
}

void JsonFields::Visit(const Json& object, const Visitor& visit, std::string& error) {
  if (!object.is_object()) {
    error = "Expected a JSON object.";
    return;
  }
  JsonFields fields(object, error);
  visit(fields);
}

void JsonFields::VisitEach(const Json& list, const Visitor& visit, std::string& error) {
  if (!list.is_array()) {
    error = "Expected a JSON list.";
    return;
  }
  for (const Json& item : list) Visit(item, visit, error);
}

void JsonFields::VisitMemberList(std::string_view key, const Visitor& visit) {
  if (const Json* list = Find(key)) VisitEach(*list, visit, m_Error);
}

const Json* JsonFields::Find(std::string_view key) const {
  const auto member = m_Object.find(std::string(key));
  return member == m_Object.end() || member->is_null() ? nullptr : &*member;
}

void JsonFields::Reject(std::string_view key) { m_Error = fmt::format("Unusable value of \"{}\".", key); }

template <class Field, class Parse>
void JsonFields::ReadScalar(std::string_view key, Field& field, Parse parse) {
  const Json* member = Find(key);
  if (!member) return;
  const std::optional<Field> value = member->is_primitive() ? parse(JsonText(*member)) : std::nullopt;
  if (value) {
    field = *value;
  } else {
    Reject(key);
  }
}

void JsonFields::Read(std::string_view key, bool& field) { ReadScalar(key, field, ParseBool); }
void JsonFields::Read(std::string_view key, int& field) { ReadScalar(key, field, ParseWholeNumber); }
void JsonFields::Read(std::string_view key, std::int64_t& field) { ReadScalar(key, field, ParseInt64); }
void JsonFields::Read(std::string_view key, float& field) { ReadScalar(key, field, ParseFloat); }
void JsonFields::Read(std::string_view key, double& field) { ReadScalar(key, field, ParseDouble); }

void JsonFields::Read(std::string_view key, std::string& field) {
  ReadScalar(key, field, [](std::string text) { return std::optional(std::move(text)); });
}

void JsonFields::Read(std::string_view key, std::vector<std::string>& field) {
  const Json* list = Find(key);
  if (!list) return;
  const auto texts = TextsOf(*list);
  if (!texts) return Reject(key);
  field = *texts;
}

void JsonFields::ReadAsText(std::string_view key, std::string& field) {
  if (const Json* member = Find(key)) field = JsonText(*member);
}

}  // namespace sumweave
