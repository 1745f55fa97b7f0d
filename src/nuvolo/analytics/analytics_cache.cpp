/*
 * Keeps events and user properties in the preference store until the analytics service can take
 * them. Each list is stored as the text of one JSON array. `Append` extends that text without
 * rebuilding the array, and `Take` parses it into records and deletes the key. Both record types
 * share these templates, which build each record through its `ReadFields`.
 */
#include "nuvolo/analytics/analytics_cache.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "nuvolo/analytics/param_json.h"
#include "nuvolo/sdk/nuvo_logger.h"

namespace sumweave::Nuvolo {

void CachedEvent::ReadFields(JsonFields& fields) {
  fields.Read("eventName", eventName);
  std::string parameterText;
  fields.ReadAsText("parameters", parameterText);
  parameters = ParamsFromJson(ParseJson(parameterText));
}

void CachedProperty::ReadFields(JsonFields& fields) {
  fields.Read("propertyName", propertyName);
  fields.Read("propertyValue", propertyValue);
}

namespace AnalyticsCache {
namespace {

template <class Record>
std::vector<Record> Read(std::string_view listText) {
  return ParseJsonList<Record>(listText).value.value_or(std::vector<Record>());
}

// `Record` is not used inside; it gives each list its own `PerLaunch` slot, so that events and
// properties do not overwrite each other's text.
template <class Record>
struct LastWritten {
  std::string text;
};

// A list can grow for a whole launch, so it is parsed only when it is not the one written last.
template <class Record>
void Append(const char* key, const Json& record) {
  std::string& written = PerLaunch<LastWritten<Record>>().text;
  const std::string stored = Prefs().GetString(key);
  // The empty test comes first because `written` also starts empty, and two empty texts would
  // otherwise count as a list to extend.
  const bool hasRecords = !stored.empty() && (stored == written || !Read<Record>(stored).empty());
  // The last `]` is cut off and the record added: `[A]` becomes `[A,B]`. With no usable list the
  // result is `[B]`.
  written = (hasRecords ? stored.substr(0, stored.rfind(']')) + "," : "[") + WriteJson(record) + "]";
  Prefs().SetString(key, written);
}

template <class Record>
std::vector<Record> Take(const char* key) {
  std::vector<Record> records = Read<Record>(Prefs().GetString(key));
  Prefs().DeleteKey(key);
  return records;
}

}  // namespace

void CacheEvent(const CachedEvent& event) {
  Append<CachedEvent>(CACHED_EVENT_KEY,
                      {{"eventName", event.eventName}, {"parameters", ParamsToJson(event.parameters)}});
  NuvoLogger::Log("CacheEvent " + event.eventName);
}

void CacheUserProperty(const CachedProperty& property) {
  Append<CachedProperty>(CACHED_PROPERTY_KEY, {{"propertyName", property.propertyName},
                                               {"propertyValue", property.propertyValue}});
  NuvoLogger::Log("CacheUserProperty " + property.propertyName + ": " + property.propertyValue);
}

std::vector<CachedEvent> TakeEvents() { return Take<CachedEvent>(CACHED_EVENT_KEY); }
std::vector<CachedProperty> TakeProperties() { return Take<CachedProperty>(CACHED_PROPERTY_KEY); }

}  // namespace AnalyticsCache
}  // namespace sumweave::Nuvolo
