/*
 * Calls the registration function of each group of screens in a fixed order, beginning with the
 * stage templates from Kit. It holds no state and reports no result. A group added to the program
 * needs both its header and its call here, or this function leaves it unregistered.
 */
#include "app/view_templates.h"

#include "screens/battle/battle_templates.h"
#include "screens/daily/daily_templates.h"
#include "screens/guide/guide_templates.h"
#include "screens/home/home_templates.h"
#include "screens/kit/stage_templates.h"
#include "screens/load/load_templates.h"
#include "screens/offers/offer_templates.h"
#include "screens/play/play_templates.h"
#include "screens/profile/profile_templates.h"
#include "screens/rank/rank_templates.h"
#include "screens/settings/settings_templates.h"

namespace sumweave {

void RegisterViewTemplates() {
  Kit::RegisterStageTemplates();
  RegisterLoadTemplates();
  RegisterOfferTemplates();
  RegisterGuideTemplates();
  RegisterDailyTemplates();
  RegisterHomeTemplates();
  RegisterPlayTemplates();
  RegisterSettingsTemplates();
  RegisterBattleTemplates();
  RegisterRankTemplates();
  RegisterProfileTemplates();
}

}  // namespace sumweave
