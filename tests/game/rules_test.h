#pragma once

#include <climits>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "nuvolo/analytics/analytics_cache.h"
#include "support/engine_test.h"
#include "support/game_play.h"

namespace sumweave {

using GamePlay::Coins;
using GamePlay::Hints;

// The managers, started and without screens.
class RulesTest : public EngineTest {
 protected:
  static constexpr double kDay = 24 * 3600;

  RulesTest() { GamePlay::StartManagers(); }

  void Restart(double secondsAway = 0) {
    Relaunch(secondsAway);
    GamePlay::StartManagers();
  }

  // Launches again with that many levels completed, at a time that may lie any distance away.
  void StartWith(int completeNum, DateTime now = DateTime(2026, 3, 10, 12)) {
    PlayerModule::SetTotalCompleteNum(completeNum);
    Close();
    storage.values.erase("LastPlayTime");
    clock.SetNow(UtcTime(std::chrono::microseconds((now - DateTime::UnixEpoch()).Ticks() / 10)));
    Launch();
    GamePlay::StartManagers();
  }

  static std::string Stored(std::string_view key) { return Prefs().GetString(key, "(missing)"); }

  // The names of the analytics events since the last call. Analytics is never started, so they wait in its
  // cache.
  static std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : Nuvolo::AnalyticsCache::TakeEvents()) names.push_back(name);
    return names;
  }

  // Counts how often the event is raised from now on.
  static std::shared_ptr<const int> CountRaises(std::string_view eventName) {
    auto count = std::make_shared<int>(0);
    EventManager::Instance().RegisterEvent(eventName, EventManager::Instance(), [count] { ++*count; });
    return count;
  }
};

}  // namespace sumweave
