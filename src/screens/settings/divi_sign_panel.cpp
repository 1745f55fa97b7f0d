/*
 * Lets the player pick a division sign and previews it in a sample equation. OnShow loads the
 * saved sign and passes each item its index and a callback to the panel. A tap on an item changes
 * the pending index, the check marks and the sample's sign cell, while the stored setting is
 * written in the OK handler. When an action is passed in, the backdrop is disabled and the guide
 * text appears.
 */
#include "screens/settings/divi_sign_panel.h"

#include "engine/ui/label.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/status_manager.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/game_const.h"
#include "screens/guide/sample_cell_item.h"

namespace sumweave {
namespace {

// 12 ÷ 4 = 3, with the sign picked out.
constexpr std::array<SampleCellData, 5> SampleDatas{{{false, 12, 0},
                                                     {true, OperatorCode::kDivide, 1},
                                                     {false, 4, 0},
                                                     {true, OperatorCode::kEquals, 0},
                                                     {false, 3, 0}}};
// The index of the division sign in SampleDatas; it must follow if the sample is reordered.
constexpr int kDivisionCell = 1;

}  // namespace

void DiviSignItem::OnCreate() {
  m_Btn->clicked.Connect(*this, [this] { Call(m_ClickAction, m_Index); });
}

// May be called again on each showing: the click handler from OnCreate reads the members, so it
// picks up the new index and action without being connected twice.
void DiviSignItem::Show(int index, std::function<void(int)> clickAction, bool isChecked) {
  m_Index = index;
  m_ClickAction = std::move(clickAction);
  const OperatorGlyph glyph = GameConst::GetDiviOperator(index);
  m_DiviText->SetText(glyph.text).SetColor(GameConst::Text_Config_Color);
  // The glyph's offset is scaled like the cells here: an offset of 10 becomes 12.
  m_DiviText->GetNode().SetAnchoredPosition({0, glyph.posY * DiviSignPanel::Ratio});
  UpdateCheckedState(isChecked);
}

void DiviSignPanel::OnCreate() {
  m_OKBtn->AddListener([this] { OnClickOKBtn(); });
}

void DiviSignPanel::OnShow(const BoxedList& param) {
  m_OKAction = param.GetAction(0);
  // Both start at the saved sign, so OK without a change stores and reports nothing.
  m_OldDiviIndex = m_NowDiviIndex = StatusManager::DiviSignIndex();
  // The tutorial goes on only through OK.
  m_DialogBackground->SetEnable(!m_OKAction);
  m_GuideTextObj->SetActive(m_OKAction != nullptr);
  for (size_t i = 0; i < SampleDatas.size(); ++i) {
    m_CellItems[i]->Show(SampleDatas[i], m_NowDiviIndex, GameConst::DefaultSize * Ratio, Ratio);
  }
  for (int i = 0; i < std::ssize(m_DiviSignItems); ++i) {
    m_DiviSignItems[i]->Show(i, std::bind_front(&DiviSignPanel::OnClickItem, this), i == m_NowDiviIndex);
  }
}

// A tap on the sign already chosen does nothing, not even a sound. Otherwise the sample cell is
// updated alone, as the numbers and the equals sign don't depend on the choice.
void DiviSignPanel::OnClickItem(int index) {
  if (index == m_NowDiviIndex) return;
  AudioManager::Instance().PlayClickSound();
  m_NowDiviIndex = index;
  for (int i = 0; i < std::ssize(m_DiviSignItems); ++i) m_DiviSignItems[i]->UpdateCheckedState(i == index);
  m_CellItems[kDivisionCell]->UpdateDiviSignUI(index);
}

// The choice takes effect only on OK; closing any other way keeps the old sign.
void DiviSignPanel::OnClickOKBtn() {
  if (m_NowDiviIndex != m_OldDiviIndex) {
    StatusManager::SetDiviSignIndex(m_NowDiviIndex);
    // Analytics counts the signs from 1, so a change from index 0 to 2 is sent as 1 and 3.
    AnalyticTools::DivisionStyleSet(m_OldDiviIndex + 1, m_NowDiviIndex + 1);
  }
  // Runs after the sign is stored, so the action already sees the new choice.
  Call(m_OKAction);
  CloseSelf();
}

}  // namespace sumweave
