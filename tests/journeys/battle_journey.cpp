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

}  // namespace sumweave
