#include "app/view_templates.h"

#include "screens/kit/stage_templates.h"

namespace sumweave {

void RegisterViewTemplates() { Kit::RegisterStageTemplates(); }

}  // namespace sumweave
