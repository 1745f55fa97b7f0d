#include "journeys/battle_journey.h"

#include "common/templates.h"
#include "engine/core/stage.h"
#include "game/economy/player_module.h"
#include "puzzle/game_const.h"
#include "screens/battle/battle_ui.h"

namespace sumweave {
namespace {

constexpr Vec2 kBesideEverything{270, 40};

}  // namespace

void BattleJourney::LaunchBattleReady(Caller caller) {
  WriteProgress(GameConst::UnlockBattleCompleteNum);
  // As the twentieth level left it.
  WriteSave({{"UnlockTipValue_Battle", PlayerModule::kJustUnlocked}});
  Relaunch(0, caller);
  WaitForScene("Home", caller);
}

BattleUI& BattleJourney::ShowBattleTab() {
  auto* tab = Templates::Instantiate<BattleUI>(BattleUI::TemplatePath, TheStage().Root());
  tab->InitUI(HomeBarType::Battle);
  tab->ShowUI();
  tab->OnShowOver();
  Wait(0.5);
  // The first visit explains battles, and the panel closes by a tap once it has shown everything.
  if (HasPopup("BattleManualPanel")) {
    Wait(3.2);
    Shot("manual");
    driver->Tap(kBesideEverything);
    WaitForNoPopup();
  }
  return *tab;
}

void BattleJourney::EnterBattle(Caller caller) {
  BattleUI& tab = ShowBattleTab();
  Shot("battle_tab");
  Tap("m_PlayBtn", caller);
  WaitForPopup("BattleMatchDialog", caller);
  Wait(2);
  Shot("match_search");
  WaitForScene("Game", caller);
  // The Home scene takes its tabs away with it.
  tab.HideUI();
  tab.GetNode().Destroy();
}

}  // namespace sumweave
