#pragma once

#include "journeys/play_journey.h"

namespace sumweave {

class BattleUI;

// The steps of journeys through battles.
class BattleJourney : public PlayJourney {
 public:
  // Launches a player for whom battles have just opened, on Home.
  void LaunchBattleReady(Caller caller = Caller::current());
  // Puts the Battle tab on the screen, as the Home scene does when it is chosen.
  BattleUI& ShowBattleTab();
  // From the Battle tab through the match, up to the countdown.
  void EnterBattle(Caller caller = Caller::current());
};

}  // namespace sumweave
