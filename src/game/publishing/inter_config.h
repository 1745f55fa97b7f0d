#pragma once

#include "common/singleton.h"

namespace sumweave {

// When interstitials may show. Remote configuration replaces these defaults.
struct InterConfig : Singleton<InterConfig> {
  // With this `OpenType` the thresholds count completed games; with any other, seconds of play.
  static constexpr int kOpenByGames = 2;

  void SetTestData() {
    IsOpen = true;
    OpenType = 1;
    SessionCD = 0;
    AllCD = 30;
    Threshold = 180;
  }

  bool IsOpen = true;
  int OpenType = kOpenByGames;
  int SessionCD = 0;  // seconds from the launch to the first one
  int AllCD = 30;     // seconds between two
  int Threshold = 4;
};

}  // namespace sumweave
