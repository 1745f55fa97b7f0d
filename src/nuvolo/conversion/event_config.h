#pragma once

#include <string>
#include <vector>

namespace sumweave {
class JsonFields;
}

namespace sumweave::Nuvolo {

// One conversion rule, as remote configuration gives it. The fields are named as in the JSON.
struct EventConfig {
  // Met once the event has been sent that often.
  struct PreEvent {
    void ReadFields(JsonFields& fields);

    std::string event_name;
    int send_threshold = 0;
  };

  // Met once that many fills of the format have reached the floor.
  struct PreFillEcpm {
    void ReadFields(JsonFields& fields);

    int format = 0;
    float ecpm = 0;
    int threshold = 1;
  };

  void ReadFields(JsonFields& fields);
  std::string ToString() const;

  // The name of the `AccrueEventId` that a counting rule counts.
  std::string id = "None";
  // Also the stem of the rule's preference keys. A rule without it never fires.
  std::string event_name;
  std::string adjust_event_token;
  // When not empty, attribution receives the event too, under this name.
  std::string af_event_name;
  std::string fb_map_event;
  // Fires once, until its counters are reset.
  bool is_single = false;
  // Firing only counts as sent, for other rules' prerequisites.
  bool is_hide = false;
  // Fires for the level whose id is `thresold_int`.
  bool is_id = false;
  // The hours since the install, or with `is_date` the calendar days, in which it may fire. An empty range
  // means at any time.
  int time_begin = 0;
  int time_end = -1;
  int thresold_int = 0;
  float thresold_float = 0;
  // When above 0, it is sent in place of the revenue.
  float event_value = 0;
  // When above 0, the counters start again after every so many hours.
  int event_reset_period = -1;
  // The counters start again after each firing.
  bool event_reset_sent = false;
  bool is_date = false;
  float value_rate = 1;
  std::vector<PreEvent> pre_events;
  std::vector<PreFillEcpm> pre_ecpm;
};

// The events of the first active days: the n-th name is sent on the n-th day with a launch, or on the n-th
// of an unbroken run, while the install is no older than the threshold.
struct ActiveConfig {
  void ReadFields(JsonFields& fields);

  int accrue_days_threshold = 0;
  int consecutive_days_threshold = 0;
  std::vector<std::string> gg_accrue_event_name;
  std::vector<std::string> gg_consecutive_event_name;
  std::vector<std::string> adjust_accrue_event_token;
  std::vector<std::string> adjust_consecutive_event_token;
};

}  // namespace sumweave::Nuvolo
