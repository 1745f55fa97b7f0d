/*
 * Parses JSON text into a tree and copies members of its objects into typed fields. ParseJson
 * feeds the library's parser into LinearBuilder; the Visit functions then wrap each object in a
 * JsonFields and hand it to a visitor, which calls Read for the members it wants. Nested records
 * share one error string by reference. A failure is noted there and reading goes on, so the caller
 * has to look at the error before using the record.
 */
#include "common/json_fields.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "common/number_text.h"

namespace sumweave {
namespace {

// Copying and writing a value recurse into it.
constexpr int kMaxDepth = 64;

// A null becomes an empty text and other scalars their JSON form: ["a", 7, null] gives "a", "7"
// and "". One nested list or object makes the whole list unusable.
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
  // The range is tested before the cast, which is undefined for a double beyond int's range. A
  // fraction shows up afterwards: 4.5 is cut to 4, differs from the original and is refused.
  if (!number || *number < Limits::min() || *number > Limits::max()) return std::nullopt;
  const int whole = static_cast<int>(*number);
  return whole == *number ? std::optional(whole) : std::nullopt;
}

// Builds a value as the library's own reader does, except that a member goes straight to the end of its
// object. That reader looks each key up among the members before it, which costs the square of their number:
// a file of 200,000 keys took seconds. Here a key is looked up in an index that lives while its object is
// read.
class LinearBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  // The parser calls these methods as it meets each token, and a false result stops it.
  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool value) { return Put(value) != nullptr; }
  bool number_integer(number_integer_t value) { return Put(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) { return Put(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) { return Put(value) != nullptr; }
  bool string(string_t& value) { return Put(std::move(value)) != nullptr; }
  bool binary(binary_t& value) { return Put(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  // Held until the member's value arrives, when Put uses it up.
  bool key(string_t& key) {
    m_Key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  Json Take() { return std::move(m_Root); }

 private:
  // The pointer leads into the parent's vector, which could move its items when it grows. It stays
  // valid because values go only to the innermost open container, so a parent doesn't grow before
  // its child is closed.
  struct Frame {
    Json* value;
    std::unordered_map<std::string, std::size_t> members;  // where each key is, in an object
  };

  // Where the value went, or null when it is nested too deeply.
  Json* Put(Json value) {
    if (m_Open.empty()) return &(m_Root = std::move(value));
    Frame& parent = m_Open.back();
    if (parent.value->is_array()) {
      auto& items = parent.value->get_ref<Json::array_t&>();
      return &items.emplace_back(std::move(value));
    }
    // As with the library's reader, a repeated key keeps its place and takes the later value.
    auto& members = static_cast<Json::object_t::Container&>(parent.value->get_ref<Json::object_t&>());
    // The index stored is the place the member is about to take. The map copies m_Key, which
    // leaves the text free to be moved into the member below. {"a":1,"b":2,"a":3} ends as a 3,
    // then b 2.
    const auto [place, isNew] = parent.members.try_emplace(m_Key, members.size());
    if (!isNew) return &(members[place->second].second = std::move(value));
    return &members.emplace_back(std::move(m_Key), std::move(value)).second;
  }

  bool Open(Json container) {
    if (std::ssize(m_Open) > kMaxDepth) return false;
    m_Open.push_back({Put(std::move(container)), {}});
    return true;
  }

  bool Close() {
    m_Open.pop_back();
    return true;
  }

  Json m_Root;
  std::vector<Frame> m_Open;
  std::string m_Key;
};

}  // namespace

Json ParseJson(std::string_view text) {
  LinearBuilder builder;
  // A failed parse may leave a partly built tree, which is dropped. The discarded value is neither
  // object nor list, so the visitors report malformed text as the wrong kind of value.
  const bool isRead = Json::sax_parse(text, &builder);
  return isRead ? builder.Take() : Json(Json::value_t::discarded);
}

std::string WriteJson(const Json& value) {
  // Writes on one line. Without the replace handler, dump would throw on a text that is not valid
  // UTF-8.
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
  // The parsed tree is a temporary that lives until this call ends, so a visitor must not keep its
  // JsonFields, which only refers to it.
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

// Treating null as missing here gives all the readers the same rule.
const Json* JsonFields::Find(std::string_view key) const {
  const auto member = m_Object.find(std::string(key));
  return member == m_Object.end() || member->is_null() ? nullptr : &*member;
}

// Replaces any earlier message, so the last failure is the one reported.
void JsonFields::Reject(std::string_view key) { m_Error = fmt::format("Unusable value of \"{}\".", key); }

template <class Field, class Parse>
void JsonFields::ReadScalar(std::string_view key, Field& field, Parse parse) {
  const Json* member = Find(key);
  if (!member) return;
  // Going through text lets 12 and "12" be read by the same parser. Lists and objects are rejected
  // without parsing, and the field changes only on success.
  const std::optional<Field> value = member->is_primitive() ? parse(JsonText(*member)) : std::nullopt;
  if (value) {
    field = *value;
  } else {
    Reject(key);
  }
}

void JsonFields::Read(std::string_view key, bool& field) { ReadScalar(key, field, ParseBool); }
void JsonFields::Read(std::string_view key, int& field) { ReadScalar(key, field, ParseWholeNumber); }
// Not read by way of a double, which cannot hold every whole number above 2^53.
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
  // Cannot fail: a list [1,2] is stored as the text "[1,2]".
  if (const Json* member = Find(key)) field = JsonText(*member);
}

}  // namespace sumweave
