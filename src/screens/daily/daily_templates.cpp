#include "screens/daily/daily_templates.h"

#include "common/templates.h"
#include "game/frame/ui_path.h"
#include "screens/daily/daily_task_dialog.h"
#include "screens/daily/task/daily_task_ui.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kCloseSide = 92;

// The task card stands on the dimmed screen by itself: it brings its own title.
void BuildDailyTaskDialog(Node& root) {
  auto& view = root.Add<DailyTaskDialog>();
  Node& body = BuildOverlay(view, kScrim);
  view.ShowType = PanelShowType::Largen;
  view.CloseType = PanelCloseType::Largen;
  view.m_DialogBackground->m_ClickBgClose = true;

  Node& column = AddColumn(In(body).Width(DailyTaskUI::kSize.x), 56);
  column.Add<TouchArea>();
  view.m_DailyTaskUI = &BuildDailyTaskUI(column);
  view.m_CloseBtn = AddRoundButton(In(view.m_DailyTaskUI->GetNode(), "m_CloseBtn")
                                       .Top(-kCloseSide / 3)
                                       .Right(-kCloseSide / 3)
                                       .Size(kCloseSide),
                                   "glyph/close");
  view.m_OKBtn = AddButton(In(column, "m_OKBtn"), kTeal, "k_ok");
}

}  // namespace

void RegisterDailyTemplates() {
  RegisterDailyTabTemplate();
  Templates::Register(UIPath::GetPath(Dialog::DailyTask), BuildDailyTaskDialog);
}

}  // namespace sumweave
