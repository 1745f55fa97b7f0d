#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/enum_util.h"
#include "services/service_params.h"

namespace sumweave::Nuvolo {

// The value of an analytics parameter: nothing, a flag, a number, a text, or a member of an enumeration.
class ParamValue {
 public:
  struct EnumMember {
    int64_t number = 0;
    std::string name;

    bool operator==(const EnumMember&) const = default;
  };
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, EnumMember>;

  ParamValue() = default;
  ParamValue(bool value) : m_Value(value) {}
  ParamValue(std::integral auto value) : m_Value(static_cast<int64_t>(value)) {}
  // Widened through its decimal text, so that 0.1f is sent as 0.1.
  ParamValue(float value);
  ParamValue(double value) : m_Value(value) {}
  ParamValue(std::string value) : m_Value(std::move(value)) {}
  ParamValue(std::string_view value) : m_Value(std::string(value)) {}
  ParamValue(const char* value) : m_Value(std::string(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> ParamValue(Enum member)
      : m_Value(EnumMember{static_cast<int64_t>(member), std::string(EnumName(member))}) {}

  const Storage& Value() const { return m_Value; }
  bool IsNone() const { return std::holds_alternative<std::monostate>(m_Value); }
  // Nothing reads as "", a flag as "True" or "False".
  std::string Text() const;
  // A number stays one; anything else becomes its text.
  ServiceValue ForService() const;

  bool operator==(const ParamValue&) const = default;

 private:
  Storage m_Value;
};

// Named values in the order they were first set.
class EventParams {
 public:
  using Entry = std::pair<std::string, ParamValue>;

  EventParams() = default;
  EventParams(std::initializer_list<Entry> entries);

  // A name that is already there keeps its place.
  void Set(std::string_view name, ParamValue value);
  void SetIfAbsent(std::string_view name, ParamValue value);
  void Remove(std::string_view name);
  const ParamValue* Find(std::string_view name) const;
  ServiceParams ForService() const;

  bool empty() const { return m_Entries.empty(); }
  size_t size() const { return m_Entries.size(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  bool operator==(const EventParams&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace sumweave::Nuvolo
