/*
 * Turns the state of one cell into text, colours and touches, and plays its part in a pulse.
 * UpdateUI is the centre: it stops a running pulse, then derives everything from CellData, passing
 * one colour index to the fill and the outline beneath. Gestures go the other way, through Report
 * to the handlers, and just for blanks. The views are pooled, so a cell needs Init and SetData
 * before use, and Recycle hands the two lower views back to the grid.
 */
#include "screens/play/board/cell_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/status_manager.h"
#include "puzzle/board/cell_data.h"
#include "puzzle/board/num_data.h"
#include "puzzle/game_const.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {
namespace {

// The three orders keep the usual stacking of fill, outline and content when a cell is lifted.
constexpr int kHighBGOrder = 4;
constexpr int kHighOutlineOrder = 5;
constexpr int kHighContentOrder = 6;

}  // namespace

void CellItem::SetData(CellData& cellData, Vec2 size, Vec2 showPos, float scale, Backing backing,
                       bool hasDown) {
  m_CellData = &cellData;
  m_Backing = backing;
  Place(size, showPos);
  m_ScaleRect->SetScale(scale);
  m_Backing.cellBG->SetData(size, showPos, hasDown);
  m_Backing.cellOutline->SetData(size, showPos);
  SetPause(false);
  UpdateSelected(false);
  UpdateUI(false);
}

CellItem::Backing CellItem::Recycle() {
  // The pulse also moves the two lower views, so it has to stop before they return to their pools.
  m_FinishAni.Kill();
  m_CellData = nullptr;
  m_Handlers = {};
  return std::exchange(m_Backing, {});
}

Vec2 CellItem::GetPos() const { return m_Content->WorldPosition(); }

void CellItem::UpdateUI(bool isDown) {
  m_FinishAni.Kill();
  // With `isDown` the cell is treated as blank, so it takes touches again.
  GetNode().SetBlocksTouches(isDown || m_CellData->IsBlank());
  UpdateText(isDown);
  UpdateBGUI(isDown);
  m_HintMark->SetActive(!isDown && m_CellData->HintNum());
}

void CellItem::UpdateDiviSign() {
  if (m_CellData->Type() == CellType::Operator && m_CellData->Value() == OperatorCode::kDivide)
    UpdateText(false);
}

void CellItem::UpdateSelected(bool isSelected) {
  m_IsSelected = isSelected;
  // A fade may be halfway, so it is stopped and full opacity restored before the frame is shown or
  // hidden.
  m_SelectedAni.Kill();
  m_SelectedImage->SetOpacity(1);
  m_SelectedImage->GetNode().SetActive(isSelected);
}

void CellItem::SetPause(bool isPause) { m_ScaleRect->SetActive(!isPause); }

void CellItem::SetEnable(bool isEnable) { GetNode().SetBlocksTouches(isEnable && m_CellData->IsBlank()); }

void CellItem::SetHighLayer(bool isHigh) {
  m_Backing.cellBG->SetHighLayer(isHigh, kHighBGOrder);
  m_Backing.cellOutline->SetHighLayer(isHigh, kHighOutlineOrder);
  CellLayer::SetHighLayer(isHigh, kHighContentOrder);
}

void CellItem::PlayVaildAni() {
  // This comes before the check below, so a left frame fades even when the cell is already pulsing
  // for another line.
  PlayVaildSelectedAni();
  if (m_FinishAni.IsActive()) return;
  m_FinishAni.Restart(*this)
      .Append(m_Backing.cellBG->PlayVaildAni())
      .Join(PlayVaildScaleAni())
      .Join(m_Backing.cellOutline->PlayVaildScaleAni())
      .Join(m_Backing.cellBG->PlayVaildScaleAni());
}

// Apart from the pulse, so that a pulse cut short leaves no half-faded frame behind.
void CellItem::PlayVaildSelectedAni() {
  // A frame fades when it was left behind by LeaveFrame; that of a selected cell stays.
  if (m_IsSelected || m_SelectedAni.IsActive() || !m_SelectedImage->GetNode().IsActiveSelf()) return;
  m_SelectedAni = TweenOpacity(*m_SelectedImage, 0, GameConst::Line_Cell_Time).OnComplete([this] {
    m_SelectedImage->GetNode().SetActive(false);
  });
}

void CellItem::OnPointerClick(const PointerEvent& event) {
  if (!event.isDragging) Report(m_Handlers.click);
}

void CellItem::Report(const CellAction& action) const {
  if (m_CellData && m_CellData->IsBlank()) Call(action, *m_CellData);
}

bool CellItem::IsEmptyWaitNum(bool isDown) const {
  return isDown || (m_CellData->IsBlank() && !m_CellData->NowNum());
}

void CellItem::UpdateText(bool isDown) {
  const CellData& cell = *m_CellData;
  if (IsEmptyWaitNum(isDown)) {
    m_ShowText->SetText("");
  } else if (cell.Type() == CellType::Operator) {
    CellLook::ShowOperator(*m_ShowText, cell.Value(), StatusManager::DiviSignIndex());
  } else {
    // A blank without a tile was caught by IsEmptyWaitNum above, so NowNum is not null here.
    CellLook::ShowNumber(*m_ShowText, cell.IsBlank() ? cell.NowNum()->Value() : cell.Value());
  }
  m_ShowText->SetColor(GetTextColor(isDown));
}

void CellItem::UpdateBGUI(bool isDown) {
  const int index = GetBGSpriteIndex(isDown);
  // A pulse that was cut short may have left the content shrunk.
  m_Content->SetScale(1);
  m_Backing.cellBG->UpdateUI(index);
  m_Backing.cellOutline->UpdateUI(index);
}

// The order of the cases matters. A valid line is tested first, so given cells in it turn filled
// too. A given cell in a wrong line stops at kGiven and keeps its look, while a blank there
// becomes kWrong.
int CellItem::GetBGSpriteIndex(bool isDown) const {
  if (isDown) return CellLook::kEmpty;
  const LineState state = m_CellData->GetLineState();
  if (state == LineState::Vaild) return CellLook::kFilled;
  if (!m_CellData->IsBlank()) return CellLook::kGiven;
  if (state == LineState::Error) return CellLook::kWrong;
  return m_CellData->NowNum() ? CellLook::kFilled : CellLook::kEmpty;
}

Color CellItem::GetTextColor(bool isDown) const {
  if (isDown) return GameConst::Text_WaitNum_Color;
  if (!m_CellData->IsBlank()) return GameConst::Text_Config_Color;
  const bool isWrong = m_CellData->GetLineState() == LineState::Error;
  return isWrong ? GameConst::Text_Error_Color : GameConst::Text_WaitNum_Color;
}

}  // namespace sumweave
