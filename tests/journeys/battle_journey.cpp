#include "journeys/battle_journey.h"

#include "game/economy/player_module.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr Vec2 kBesideEverything{270, 40};
constexpr double kRulesRevealTime = 3.2;
constexpr std::string_view kPlayButton = "m_PlayBtnContent/m_PlayBtn";

}  // namespace

void BattleJourney::LaunchBattleReady(Caller caller) {
  WriteProgress(GameConst::UnlockBattleCompleteNum);
  // As the twentieth level left it.
  WriteSave({{"UnlockTipValue_Battle", PlayerModule::kJustUnlocked}});
  Relaunch(0, caller);
  WaitForScene("Home", caller);
  Wait(1);
}

void BattleJourney::OpenBattleTab(Caller caller) {
  // The news that battles have opened leads straight there.
  if (HasPopup("UnlockBattleDialog")) {
    Shot("unlock_battle");
    Tap("m_GoBtn", caller);
  } else {
    Tap("m_BattleBar", caller);
  }
  // The first visit explains battles before Play can be tapped.
  WaitUntil([this] { return HasPopup("BattleManualPanel") || CanTap(kPlayButton); }, "the Battle tab",
            caller);
  if (HasPopup("BattleManualPanel")) CloseRules(caller);
}

void BattleJourney::CloseRules(Caller caller) {
  Wait(kRulesRevealTime);
  Shot("rules");
  driver->Tap(kBesideEverything);
  WaitForNoPopup(caller);
  Wait(0.5);
}

void BattleJourney::EnterBattle(Caller caller) {
  OpenBattleTab(caller);
  Shot("battle_tab");
  Tap(kPlayButton, caller);
  WaitForPopup("BattleMatchDialog", caller);
  Wait(2);
  Shot("match_search");
  WaitForScene("Game", caller);
}

}  // namespace sumweave
