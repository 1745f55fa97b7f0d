/*
 * Holds analytics parameters as a short list of named values and turns them into text or into what
 * a service accepts. Lookups go through the list from the front, which keeps the order and suits
 * small counts. `Set`, `SetIfAbsent` and the list constructor keep names unique.
 */
#include "nuvolo/analytics/event_params.h"

#include <algorithm>

#include "common/number_text.h"

namespace sumweave::Nuvolo {
namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(int64_t number) const { return std::to_string(number); }
  std::string operator()(double number) const { return FloatText(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const ParamValue::EnumMember& member) const { return member.name; }
};

}  // namespace

ParamValue::ParamValue(float value) : m_Value(WidenAsWritten(value)) {}

std::string ParamValue::Text() const { return std::visit(TextOf(), m_Value); }

// Flags and enumeration members are not numbers here: true goes out as "True" and a member as its
// name.
ServiceValue ParamValue::ForService() const {
  if (const auto* whole = std::get_if<int64_t>(&m_Value)) return *whole;
  if (const auto* real = std::get_if<double>(&m_Value)) return *real;
  return Text();
}

EventParams::EventParams(std::initializer_list<Entry> entries) {
  // A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
  for (const auto& [name, value] : entries) Set(name, value);
}

void EventParams::Set(std::string_view name, ParamValue value) {
  const auto entry = std::ranges::find(m_Entries, name, &Entry::first);
  if (entry == m_Entries.end()) {
    m_Entries.emplace_back(name, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

void EventParams::SetIfAbsent(std::string_view name, ParamValue value) {
  if (!Find(name)) m_Entries.emplace_back(name, std::move(value));
}

void EventParams::Remove(std::string_view name) {
  std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == name; });
}

// The pointer leads into the list, so use it before the next `Set`, `SetIfAbsent` or `Remove`.
const ParamValue* EventParams::Find(std::string_view name) const {
  const auto entry = std::ranges::find(m_Entries, name, &Entry::first);
  return entry == m_Entries.end() ? nullptr : &entry->second;
}

ServiceParams EventParams::ForService() const {
  ServiceParams params;
  for (const auto& [name, value] : m_Entries) params.emplace_back(name, value.ForService());
  return params;
}

}  // namespace sumweave::Nuvolo
