/*
 * Runs the guide's board on a History that SetData supplies. SetStepID enables the cell or number
 * that the step is about, and the touch handlers turn input into a selection or a placement. Both
 * are reported to m_GuideAction under the id of the step they fulfil.
 */
#include "screens/guide/guide_board.h"

#include "game/frame/audio_manager.h"
#include "puzzle/game_const.h"
#include "screens/guide/guide_step_data.h"

namespace sumweave {

void GuideBoard::Init(std::function<void(int)> guideAction, Action successAction, Action successOverAction) {
  m_GuideAction = std::move(guideAction);
  InitBoard(std::move(successAction), std::move(successOverAction));
}

void GuideBoard::SetData(std::shared_ptr<History> history) {
  ClearTouchData(false);
  m_CellGrid->SetData(*history, {.click = std::bind_front(&GuideBoard::ClickCellItem, this)});
  m_NumRegion->SetData(*history);
  // Moved last, because the calls above still read from it.
  m_History = std::move(history);
  m_State = GameState::Ready;
}

void GuideBoard::GameStart() {
  m_State = GameState::Start;
  m_NumRegion->GameStart(false);
}

void GuideBoard::SetStepID(int stepID) {
  if (!GuideStepData::GetStepData(stepID)) return;
  GetCellItem(CellPos1).SetEnable(stepID == GuideStep::kTapCell);
  GetCellItem(CellPos2).SetEnable(false);
  GetNumItem(NumID1).SetEnable(stepID == GuideStep::kTapNum, false);
  GetNumItem(NumID2).SetEnable(false, stepID == GuideStep::kDragNum);
}

void GuideBoard::ClickCellItem(CellData& cellData) {
  // Read before the selection is cleared; otherwise a second tap would select the cell again
  // instead of leaving it unselected.
  const bool wasSelected = m_SelectedCell == &cellData;
  UnselectedCellItem();
  if (wasSelected || cellData.NowNum()) return;
  AudioManager::Instance().PlayAudioEffect("chose");
  SelectedCellItem(cellData);
  Call(m_GuideAction, GuideStep::kTapCell);
}

void GuideBoard::ClickNumItem(NumData& numData) {
  if (GetTouchType() == TouchType::CellSelected) SelectedNumPut(numData, false);
}

void GuideBoard::EndDragNumItem(NumData& numData) {
  if (m_SelectedCell) return SelectedNumPut(numData, true);
  m_NumRegion->GetNumItem(numData).PutNumFailure();
  ClearTouchData(false);
}

void GuideBoard::SelectedNumPut(NumData& numData, bool isDrag) {
  // The history takes the number before CheckSuccess is called, and the touch data is cleared only
  // after the animation has used m_SelectedCell. The guide is told of the move last, whether or
  // not the number was correct.
  const PutOutcome outcome = m_History->NumTakeUp(m_SelectedCell, &numData);
  PlayPutAni(*m_SelectedCell, numData, outcome, GameConst::GetNumPutTime(isDrag, false), CheckSuccess());
  ClearTouchData(outcome.result == PutResult::Correct);
  Call(m_GuideAction, isDrag ? GuideStep::kDragNum : GuideStep::kTapNum);
}

}  // namespace sumweave
