#pragma once

#include "journeys/play_journey.h"

namespace sumweave {

// The steps of journeys through battles.
class BattleJourney : public PlayJourney {
 public:
  // Launches a player for whom battles have just opened, on Home.
  void LaunchBattleReady(Caller caller = Caller::current());
  // Goes to the Battle tab by touch, through what its first visit shows.
  void OpenBattleTab(Caller caller = Caller::current());
  // From the Battle tab through the match, up to the countdown.
  void EnterBattle(Caller caller = Caller::current());
  // Closes a rules panel as a player does, once it has shown everything.
  void CloseRules(Caller caller = Caller::current());
  // Through the result screen to the end of the battle-over page's chain.
  void FinishBattle(Caller caller = Caller::current());
  // Only while the app isn't running.
  void WriteWallet(int tickets, int coins);
};

}  // namespace sumweave
