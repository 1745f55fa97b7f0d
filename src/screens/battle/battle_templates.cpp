/*
 * Registers the battle's templates through four functions, each defined with its own templates.
 */
#include "screens/battle/battle_templates.h"

namespace sumweave {

void RegisterBattleTemplates() {
  RegisterBattleTabTemplate();
  RegisterBattleMatchTemplate();
  RegisterBattleDialogTemplates();
  RegisterBattlePanelTemplates();
}

}  // namespace sumweave
