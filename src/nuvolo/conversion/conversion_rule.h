#pragma once

#include <optional>
#include <string>

#include "nuvolo/conversion/event_config.h"

namespace sumweave::Nuvolo {

// The preference keys under which an event's progress is kept. They depend on the name alone, so counting
// goes on across launches and across changes to the rules.
struct EventCounterKeys {
  explicit EventCounterKeys(const std::string& eventName);

  // The firings since the last reset.
  std::string frequency;
  // The period in which the last reset fell.
  std::string times;
  // The count or the revenue gathered so far.
  std::string value;
};

// Whether the rule may fire now. Its counters start again first if that is due.
bool CheckEventConfig(const EventConfig& rule);

// Counts a firing and sends the rule's event: with `revenue` as its value, or else without parameters.
void FireRule(const EventConfig& rule, std::optional<double> revenue);

}  // namespace sumweave::Nuvolo
