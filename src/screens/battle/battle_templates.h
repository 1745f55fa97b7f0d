#pragma once

namespace sumweave {

// Registers the Battle tab, the battle's popups and the parts of the game screen that show a battle.
void RegisterBattleTemplates();

// Each file of templates registers its own.
void RegisterBattleTabTemplate();
void RegisterBattleMatchTemplate();
void RegisterBattleDialogTemplates();
void RegisterBattlePanelTemplates();

}  // namespace sumweave
