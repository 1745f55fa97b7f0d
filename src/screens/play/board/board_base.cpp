/*
 * Tracks one carried tile and one selected cell, and turns a drag into a target blank. While a
 * tile is carried, the selected cell is the blank under it; otherwise it is the one that was
 * tapped. Every change of selection goes through the grid, so the frame on screen follows the
 * pointer. Solving the board moves the state to Over, which turns off further touches.
 */
#include "screens/play/board/board_base.h"

#include "game/frame/audio_manager.h"

namespace sumweave {

void BoardBase::InitBoard(Action successAction, Action successOverAction) {
  m_SuccessAction = std::move(successAction);
  m_SuccessOverAction = std::move(successOverAction);
  m_NumRegion->Init(*this);
}

TouchType BoardBase::GetTouchType() const {
  if (m_State != GameState::Start) return TouchType::None;
  // The carried tile comes first, since a target cell may be selected at the same time.
  if (m_SelectedNum) return TouchType::NumSelected;
  return m_SelectedCell ? TouchType::CellSelected : TouchType::CanTouch;
}

void BoardBase::BeginDragNumItem(NumData& numData) {
  m_SelectedNum = &numData;
  // Drops a cell that was tapped earlier, so that it isn't taken for the tile's target.
  UnselectedCellItem();
}

void BoardBase::DragNumItem(NumData& numData, Vec2 showPos) {
  if (&numData != m_SelectedNum) return;
  // The cells' drop zones overlap, and the target holds on to the tile until it has left its own.
  if (m_SelectedCell && m_CellGrid->CheckIsAround(showPos, m_SelectedCell->Pos())) return;
  UnselectedCellItem();
  for (const Vec2Int pos : m_History->WaitNumList()) {
    CellData& blank = *m_History->GetCell(pos);
    // The first match in the list wins, not the nearest blank. If none matches, the tile has no
    // target.
    if (CanTarget(blank) && m_CellGrid->CheckIsAround(showPos, pos)) return SelectedCellItem(blank);
  }
}

void BoardBase::SelectedCellItem(CellData& cellData) {
  m_SelectedCell = &cellData;
  m_CellGrid->UpdateCellSelected(m_SelectedCell, true);
}

void BoardBase::UnselectedCellItem() {
  m_CellGrid->UpdateCellSelected(std::exchange(m_SelectedCell, nullptr), false);
}

void BoardBase::ClearTouchData(bool isVaild) {
  // Needs a selected cell. The exchange empties the pointer first, so the unselect below gets null
  // and doesn't take the frame off this cell.
  if (isVaild) m_CellGrid->GetCellItem(std::exchange(m_SelectedCell, nullptr)->Pos())->LeaveFrame();
  UnselectedCellItem();
  m_SelectedNum = nullptr;
}

bool BoardBase::CheckSuccess() {
  if (m_State == GameState::Over || !m_History->IsSuccess()) return false;
  // Set before the callback, which therefore sees a finished level, and a second check returns
  // false without running it again.
  m_State = GameState::Over;
  Call(m_SuccessAction);
  return true;
}

void BoardBase::PlayPutAni(const CellData& cellData, const NumData& numData, const PutOutcome& outcome,
                           float time, bool isComplete) {
  // Runs when the tile lands, after this method has returned. The outcome is therefore copied, but
  // the cell is held by reference and has to outlive the flight.
  const auto land = [this, &cellData, outcome, isComplete] {
    AudioManager::Instance().PlayPutSound(outcome.result);
    m_CellGrid->UpdateCellItem(outcome.changes, cellData, false, isComplete ? m_SuccessOverAction : nullptr);
  };
  m_NumRegion->GetNumItem(numData).PlayMoveAni(m_CellGrid->GetCellPos(cellData.Pos()), time, land);
}

}  // namespace sumweave
