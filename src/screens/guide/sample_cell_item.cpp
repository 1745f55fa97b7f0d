/*
 * Draws a display-only cell from a SampleCellData, using the shared CellLook painters. Show stores
 * the data, so UpdateDiviSignUI can later redraw the text alone for another division sign.
 */
#include "screens/guide/sample_cell_item.h"

#include "engine/ui/label.h"
#include "puzzle/game_const.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {

void SampleCellItem::Show(const SampleCellData& cellData, int diviSignIndex, Vec2 size, float scale) {
  m_Data = cellData;
  GetNode().SetActive(true).SetSize(size);
  // Scales only the content; the fill and the outline hang from the node itself, outside
  // m_ScaleRect.
  m_ScaleRect->SetScale(scale);
  CellLook::PaintFill(*m_BGImage, m_Data.ColorIndex);
  CellLook::PaintOutline(*m_OutlineImage, m_Data.ColorIndex);
  UpdateDiviSignUI(diviSignIndex);
  const bool isFilled = m_Data.ColorIndex == CellLook::kFilled;
  m_ShowText->SetColor(isFilled ? GameConst::Text_WaitNum_Color : GameConst::Text_Config_Color);
}

void SampleCellItem::UpdateDiviSignUI(int diviSignIndex) {
  // Only an operator depends on the sign index; a number comes out the same for any.
  if (m_Data.IsOperator) return CellLook::ShowOperator(*m_ShowText, m_Data.Value, diviSignIndex);
  CellLook::ShowNumber(*m_ShowText, m_Data.Value);
}

void SampleCellItem::Hide() { GetNode().SetActive(false); }

SampleCellItem& BuildSampleCellItem(Node& parent) {
  Node& root = parent.AddChild("SampleCellItem");
  auto& view = root.Add<SampleCellItem>();
  view.m_BGImage = &CellLook::AddFill(root);
  view.m_OutlineImage = &CellLook::AddOutline(root);
  view.m_ScaleRect = &root.AddChild("m_ScaleRect").SetSize(GameConst::DefaultSize);
  view.m_ShowText = &CellLook::AddText(*view.m_ScaleRect);
  return view;
}

}  // namespace sumweave
