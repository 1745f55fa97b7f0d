#pragma once

#include <map>
#include <string>

#include "common/date_time.h"

namespace sumweave::Nuvolo {

// What the facade, the back end and the formats share during a launch.
struct AdState {
  static AdState& Instance();

  // Starts the frequency caps: the global one, and that of a placement that is not empty.
  void RecordClose(const std::string& placement = {});

  // A full-screen ad is on screen, or its close has not arrived yet.
  bool AdShown = false;
  // The game wants the banner to be visible.
  bool IsBannerShown = false;
  DateTime AdHiddenTime;
  std::map<std::string, DateTime> AdHiddenTimeDict;
};

}  // namespace sumweave::Nuvolo
