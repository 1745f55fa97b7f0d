/*
 * Ties the fields of the rule records to their names in the remote JSON. The quoted names,
 * "thresold" among them, must match the remote text exactly, whatever the members are called.
 */
#include "nuvolo/conversion/event_config.h"

#include <fmt/format.h>

#include "common/json_fields.h"

namespace sumweave::Nuvolo {

// The prerequisite is met once the named event's count reaches send_threshold.
void EventConfig::PreEvent::ReadFields(JsonFields& fields) {
  fields.Read("event_name", event_name);
  fields.Read("send_threshold", send_threshold);
}

// `format` uses the codes of FillFormatCode: 0 for interstitial, 1 for rewarded and 2 for the
// rest. `threshold` is a number of fills, not an eCPM.
void EventConfig::PreFillEcpm::ReadFields(JsonFields& fields) {
  fields.Read("format", format);
  fields.Read("ecpm", ecpm);
  fields.Read("threshold", threshold);
}

void EventConfig::ReadFields(JsonFields& fields) {
  fields.Read("id", id);
  fields.Read("event_name", event_name);
  fields.Read("adjust_event_token", adjust_event_token);
  fields.Read("af_event_name", af_event_name);
  fields.Read("fb_map_event", fb_map_event);
  fields.Read("is_single", is_single);
  fields.Read("is_hide", is_hide);
  fields.Read("is_id", is_id);
  fields.Read("time_begin", time_begin);
  fields.Read("time_end", time_end);
  // A count for counting rules, or a level's number when is_id is set. Revenue rules use
  // thresold_float instead.
  fields.Read("thresold_int", thresold_int);
  fields.Read("thresold_float", thresold_float);
  fields.Read("event_value", event_value);
  // In hours; 0 means that the passing of time does not reset the rule.
  fields.Read("event_reset_period", event_reset_period);
  fields.Read("event_reset_sent", event_reset_sent);
  fields.Read("is_date", is_date);
  fields.Read("value_rate", value_rate);
  fields.Read("pre_events", pre_events);
  fields.Read("pre_ecpm", pre_ecpm);
}

// Leaves out is_id, event_value, event_reset_sent, value_rate and the prerequisites. The arguments
// must keep the order of the placeholders.
std::string EventConfig::ToString() const {
  return fmt::format(
      "id:{}, event_name:{}, af_event_name:{}, adjust_event_token:{}, fb_map_event:{}, is_single:{}, "
      "time_begin:{}, time_end:{}, thresold_int:{}, thresold_float:{}, event_reset_period:{}, is_date:{}, "
      "is_hide:{}",
      id, event_name, af_event_name, adjust_event_token, fb_map_event, is_single, time_begin, time_end,
      thresold_int, thresold_float, event_reset_period, is_date, is_hide);
}

// Each list of event names is indexed by day, with the first entry for day 1; an empty entry skips
// that day.
void ActiveConfig::ReadFields(JsonFields& fields) {
  fields.Read("accrue_days_threshold", accrue_days_threshold);
  fields.Read("consecutive_days_threshold", consecutive_days_threshold);
  fields.Read("gg_accrue_event_name", gg_accrue_event_name);
  fields.Read("gg_consecutive_event_name", gg_consecutive_event_name);
  fields.Read("adjust_accrue_event_token", adjust_accrue_event_token);
  fields.Read("adjust_consecutive_event_token", adjust_consecutive_event_token);
}

}  // namespace sumweave::Nuvolo
