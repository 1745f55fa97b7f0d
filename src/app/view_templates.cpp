#include "app/view_templates.h"

#include "screens/kit/stage_templates.h"
#include "screens/load/load_templates.h"
#include "screens/offers/offer_templates.h"

namespace sumweave {

void RegisterViewTemplates() {
  Kit::RegisterStageTemplates();
  RegisterLoadTemplates();
  RegisterOfferTemplates();
}

}  // namespace sumweave
