/*
 * Shows the sample equations of the rules and closes on OK, running the caller's action first if
 * there is one. The cells are filled again on each showing, so they follow a division sign changed
 * in the meantime.
 */
#include "screens/settings/rule_ui_panel.h"

#include "game/frame/button_touch_effect.h"
#include "game/frame/status_manager.h"
#include "puzzle/game_const.h"
#include "screens/guide/sample_cell_item.h"

namespace sumweave {
namespace {

// One sample for each row of m_RuleCells; the loops in OnShow take their bounds from here, so the
// two must match in size.
constexpr std::array kSamples{GameConst::Sameples0, GameConst::Sameples1, GameConst::Sameples2};

}  // namespace

void RuleUIPanel::OnCreate() {
  m_OKBtn->AddListener([this] { OnClickOKBtn(); });
}

void RuleUIPanel::OnShow(const BoxedList& param) {
  m_DoneAction = param.GetAction(0);
  // The tutorial goes on only through OK.
  m_DialogBackground->SetEnable(!m_DoneAction);
  for (size_t row = 0; row < kSamples.size(); ++row) {
    for (size_t i = 0; i < kSamples[row].size(); ++i) {
      m_RuleCells[row][i]->Show(kSamples[row][i], StatusManager::DiviSignIndex(),
                                GameConst::DefaultSize * kCellScale, kCellScale);
    }
  }
}

// In ordinary use no action was passed, and OK just closes the panel.
void RuleUIPanel::OnClickOKBtn() {
  Call(m_DoneAction);
  CloseSelf();
}

}  // namespace sumweave
