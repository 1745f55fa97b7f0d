#include "journeys/battle_journey.h"

namespace sumweave {
namespace {

using BattleTest = BattleJourney;

TEST_F(BattleTest, LookOfTheTab) {
  LaunchBattleReady();
  ShowBattleTab();
  Shot("battle_tab");
  Tap("m_PlayBtn");
  Wait(0.5);
  Shot("match_intro");
  Wait(1);
  Shot("match_search");
  Wait(5);
  Shot("match_found");
  Wait(1.5);
  Shot("match_cover");
  Wait(2);
  Shot("game");
  TakeProblems();
}

}  // namespace
}  // namespace sumweave
