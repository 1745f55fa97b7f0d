#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sumweave {

using Json = nlohmann::ordered_json;

// A discarded value when the text is malformed, or nested too deeply to be handled safely.
Json ParseJson(std::string_view text);
// Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);
// A text as it stands, anything else as JSON.
std::string JsonText(const Json& value);

// Reads the members of a JSON object from outside into a record, whose `ReadFields(JsonFields&)` names them.
// A member that is absent or null leaves its field alone, and one that no field names is ignored. Numbers and
// flags may be quoted. A member of the wrong type, or outside its field's range, fails the whole text.
class JsonFields {
 public:
  using Visitor = std::function<void(JsonFields&)>;

  // Each returns what was wrong, or "".
  static std::string VisitObject(std::string_view text, const Visitor& visit);
  static std::string VisitList(std::string_view text, const Visitor& visit);

  void Read(std::string_view key, bool& field);
  void Read(std::string_view key, int& field);
  void Read(std::string_view key, std::int64_t& field);
  void Read(std::string_view key, float& field);
  void Read(std::string_view key, double& field);
  void Read(std::string_view key, std::string& field);
  void Read(std::string_view key, std::vector<std::string>& field);
  template <class Record>
  void Read(std::string_view key, std::vector<Record>& field) {
    VisitMemberList(key, [&](JsonFields& item) { field.emplace_back().ReadFields(item); });
  }
  template <class Record>
  void Read(std::string_view key, std::optional<Record>& field) {
    if (const Json* member = Find(key)) {
      Visit(
          *member, [&](JsonFields& inner) { field.emplace(Record()).ReadFields(inner); }, m_Error);
    }
  }
  // Takes a member of any type, as `JsonText` gives it.
  void ReadAsText(std::string_view key, std::string& field);

  // Fails the text for a reason that only the record can see.
  void Reject(std::string_view key);

 private:
  JsonFields(const Json& object, std::string& error) : m_Object(object), m_Error(error) {}

  static void Visit(const Json& object, const Visitor& visit, std::string& error);
  static void VisitEach(const Json& list, const Visitor& visit, std::string& error);
  void VisitMemberList(std::string_view key, const Visitor& visit);
  const Json* Find(std::string_view key) const;
  template <class Field, class Parse>
  void ReadScalar(std::string_view key, Field& field, Parse parse);

  const Json& m_Object;
  std::string& m_Error;
};

// Either a value, or what kept the text from being read.
template <class T>
struct JsonResult {
  std::optional<T> value;
  std::string error;
};

JsonResult<std::vector<std::string>> ParseJsonTexts(std::string_view text);

template <class Record>
JsonResult<Record> ParseJsonRecord(std::string_view text) {
  Record record;
  std::string error = JsonFields::VisitObject(text, [&](JsonFields& fields) { record.ReadFields(fields); });
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {std::move(record), ""};
}

template <class Record>
JsonResult<std::vector<Record>> ParseJsonList(std::string_view text) {
  std::vector<Record> list;
  std::string error =
      JsonFields::VisitList(text, [&](JsonFields& fields) { list.emplace_back().ReadFields(fields); });
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {std::move(list), ""};
}

}  // namespace sumweave
