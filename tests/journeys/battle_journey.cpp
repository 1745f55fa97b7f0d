#include "journeys/battle_journey.h"

#include "game/economy/player_module.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr Vec2 kBesideEverything{270, 40};
constexpr double kRulesRevealTime = 3.2;
constexpr double kResultTime = 3;
constexpr double kOverPageTime = 4;
constexpr double kRatePromptDelay = 2;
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
  Shot(HasPopup("WinStreakTipPanel") ? "streak_rules" : "rules");
  driver->Tap(kBesideEverything);
  WaitForNoPopup(caller);
  Wait(0.5);
}

void BattleJourney::FinishBattle(Caller caller) {
  WaitFor("m_BattleResultUI", caller);
  Wait(kResultTime);
  Shot("result");
  // The break between battles: perhaps an ad, and after it perhaps the offer to remove ads.
  for (;;) {
    WaitUntil([this] { return CanTap("m_BattleResultUI") || Sees("AdClose") || HasPopup("NoAdsDialog"); },
              "the result to take a tap", caller);
    if (CanTap("m_BattleResultUI")) break;
    Tap(Sees("AdClose") ? "AdClose" : "m_CloseBtn", caller);
    Wait(1);
  }
  Tap("m_BattleResultUI", caller);
  Wait(kOverPageTime);
  // After a win the game may ask for a rating, a moment after the page has come to rest.
  Wait(kRatePromptDelay);
  Shot("battle_over");
  if (HasPopup("RateDialog")) {
    Tap("m_CloseBtn", caller);
    WaitForNoPopup(caller);
  }
}

void BattleJourney::WriteWallet(int tickets, int coins) {
  WriteSave({{"HeartData", fmt::format("0_{}", tickets)}, {"CurrencyData", fmt::format("0_{}", coins)}});
}

void BattleJourney::EnterBattle(Caller caller) {
  OpenBattleTab(caller);
  Shot("battle_tab");
  Tap(kPlayButton, caller);
  WaitForPopup("BattleMatchDialog", caller);
  Wait(2);
  Shot("match_search");
  WaitUntil(
      [this] {
        for (const SeenNode& name :
             FindAll("m_EnemyMatchItem/m_NameContent/m_NameCG/m_NameParent/m_NameText"))
          if (name.text && !name.text->empty()) return true;
        return false;
      },
      "the rival", caller);
  Wait(0.6);
  Shot("match_found");
  WaitForScene("Game", caller);
}

}  // namespace sumweave
