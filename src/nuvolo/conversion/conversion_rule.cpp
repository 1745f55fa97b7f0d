/*
 * Decides whether a rule may fire, and carries out the firing. Callers must ask CheckEventConfig
 * first, because FireRule checks nothing itself. The two are linked through the stored frequency:
 * FireRule raises it, and the next check reads it to block the rule or reset its progress.
 */
#include "nuvolo/conversion/conversion_rule.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/analytics/analytics_preference.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo {
namespace {

bool IsInWindow(const EventConfig& rule) {
  // A window that is empty or reversed, such as 0 to 0, means no limit.
  if (rule.time_begin >= rule.time_end) return true;
  return rule.is_date ? StatusManager::InDayRange(rule.time_begin, rule.time_end)
                      : StatusManager::InHoursRange(rule.time_begin, rule.time_end);
}

int PeriodIndex(const EventConfig& rule) {
  // Numbers the periods since the install: with a period of 24, hour 30 falls in period 1. The
  // test for 0 avoids a division by zero.
  return rule.event_reset_period == 0 ? 0 : StatusManager::Hours() / rule.event_reset_period;
}

void Reset(const EventConfig& rule, const EventCounterKeys& keys) {
  // Storing the current period keeps the next check in the same period from resetting again.
  Prefs().SetInt(keys.times, PeriodIndex(rule));
  Prefs().DeleteKey(keys.frequency);
  Prefs().DeleteKey(keys.value);
}

bool ArePrerequisitesMet(const EventConfig& rule) {
  const auto wasSent = [](const EventConfig::PreEvent& event) {
    return AnalyticsPreference::GetEventCount(event.event_name) >= event.send_threshold;
  };
  const auto wasFilled = [](const EventConfig::PreFillEcpm& fill) {
    return AnalyticsPreference::GetAdFillEcpmCount(fill.format, fill.ecpm) >= fill.threshold;
  };
  // An empty list of prerequisites counts as met.
  return std::ranges::all_of(rule.pre_events, wasSent) && std::ranges::all_of(rule.pre_ecpm, wasFilled);
}

}  // namespace

EventCounterKeys::EventCounterKeys(const std::string& eventName)
    : frequency(fmt::format(EventConst::FREQUENCY_KEY, eventName)),
      times(fmt::format(EventConst::TIMES_KEY, eventName)),
      value(fmt::format(EventConst::VALUE_KEY, eventName)) {}

bool CheckEventConfig(const EventConfig& rule) {
  if (rule.event_name.empty() || !IsInWindow(rule)) return false;

  const EventCounterKeys keys(rule.event_name);
  // This must come before the frequency is read, so that a new period frees a single rule. With a
  // period of 24, one that fired at hour 30 is blocked until hour 48, when the index goes from 1
  // to 2.
  if (rule.event_reset_period > 0 && Prefs().GetInt(keys.times) != PeriodIndex(rule)) Reset(rule, keys);
  if (ReadCounter(keys.frequency) > 0) {
    // Takes precedence over event_reset_sent, so a single rule waits for its period to change.
    if (rule.is_single) return false;
    if (rule.event_reset_sent) Reset(rule, keys);
  }
  return ArePrerequisitesMet(rule);
}

void FireRule(const EventConfig& rule, std::optional<double> revenue) {
  IncrementCounter(EventCounterKeys(rule.event_name).frequency);
  // A hidden rule sends nothing; its firing is just recorded, for rules that name it as a
  // prerequisite.
  if (rule.is_hide) return AnalyticsPreference::SetEventCount(rule.event_name);

  const bool isAttributed = !rule.af_event_name.empty();
  if (revenue) {
    // The rate applies to fixed and gathered values alike: 0.06 at a rate of 0.5 is sent as 0.03
    // to both services.
    const double value = rule.value_rate * *revenue;
    AnalyticsManager::SendEvent(rule.event_name, {{"currency", kRevenueCurrency}, {"value", value}});
    if (isAttributed) NuvoEventHandler::TrackRevenueEvent(rule.af_event_name, kRevenueCurrency, value);
  } else {
    AnalyticsManager::SendEvent(rule.event_name);
    if (isAttributed) NuvoEventHandler::TrackEvent(rule.af_event_name);
  }
}

}  // namespace sumweave::Nuvolo
