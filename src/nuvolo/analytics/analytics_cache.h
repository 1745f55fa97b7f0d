#pragma once

#include <string>
#include <vector>

#include "common/json_fields.h"
#include "nuvolo/analytics/event_params.h"

namespace sumweave::Nuvolo {

struct CachedEvent {
  void ReadFields(JsonFields& fields);

  std::string eventName;
  EventParams parameters;
};

struct CachedProperty {
  void ReadFields(JsonFields& fields);

  std::string propertyName;
  std::string propertyValue;
};

// What waits for the analytics service, as two JSON lists in the preference store. They outlast a launch in
// which the service never starts. A list that does not read counts as empty.
namespace AnalyticsCache {

inline constexpr char CACHED_EVENT_KEY[] = "nuvolo_event_cache_key";
inline constexpr char CACHED_PROPERTY_KEY[] = "nuvolo_property_cache_key";

void CacheEvent(const CachedEvent& event);
void CacheUserProperty(const CachedProperty& property);

// Each empties its list and returns what it held, oldest first.
std::vector<CachedEvent> TakeEvents();
std::vector<CachedProperty> TakeProperties();

}  // namespace AnalyticsCache
}  // namespace sumweave::Nuvolo
