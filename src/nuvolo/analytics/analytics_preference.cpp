/*
 * Builds a preference key for each event name or ad fill and leaves reading and adding to the
 * shared counters.
 */
#include "nuvolo/analytics/analytics_preference.h"

#include <fmt/format.h>

#include "nuvolo/status/counters.h"

namespace sumweave::Nuvolo::AnalyticsPreference {
namespace {

std::string EventKey(std::string_view eventName) { return fmt::format("nuvolo_event_sent_{}", eventName); }
// The floor's text is part of the key: format 1 at 2.5 counts under `nuvolo_1_fill_2.5`. A floor
// widened from 0.1f makes another key than 0.1.
std::string FillKey(int format, double value) { return fmt::format("nuvolo_{}_fill_{}", format, value); }

}  // namespace

int GetEventCount(std::string_view eventName) { return ReadCounter(EventKey(eventName)); }
void SetEventCount(std::string_view eventName) { IncrementCounter(EventKey(eventName)); }

int GetAdFillEcpmCount(int format, double value) { return ReadCounter(FillKey(format, value)); }
void SetAdFillEcpmCount(int format, double value) { IncrementCounter(FillKey(format, value)); }

}  // namespace sumweave::Nuvolo::AnalyticsPreference
