#include "screens/battle/battle_templates.h"

namespace sumweave {

void RegisterBattleTemplates() {
  RegisterBattleTabTemplate();
  RegisterBattleMatchTemplate();
}

}  // namespace sumweave
