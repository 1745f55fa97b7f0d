#include "journeys/battle_journey.h"

#include "common/templates.h"
#include "engine/core/stage.h"
#include "puzzle/game_const.h"
#include "screens/battle/battle_ui.h"

namespace sumweave {

void BattleJourney::LaunchBattleReady(Caller caller) {
  WriteProgress(GameConst::UnlockBattleCompleteNum);
  Relaunch(0, caller);
  WaitForScene("Home", caller);
}

BattleUI& BattleJourney::ShowBattleTab() {
  auto* tab = Templates::Instantiate<BattleUI>(BattleUI::TemplatePath, TheStage().Root());
  tab->InitUI(HomeBarType::Battle);
  tab->ShowUI();
  tab->OnShowOver();
  Wait(0.5);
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
