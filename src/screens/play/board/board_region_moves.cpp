// How gestures and props become moves. The model changes at once; the views catch up as the tiles land.

#include "game/economy/player_module.h"
#include "game/frame/audio_manager.h"
#include "game/levels/level_manager.h"
#include "puzzle/game_const.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/play/board/board_region.h"

namespace sumweave {

// The old selection is compared before UnselectedCellItem runs, so a second tap on the selected
// cell just deselects it. With m_HasErrorClickDown, a cell in a wrong line gives up its tile
// instead of being selected, and the first such tap ends the hand hint of OnWrongPut.
void BoardRegion::ClickCellItem(CellData& cellData) {
  if (m_State != GameState::Start) return;
  const bool wasSelected = m_SelectedCell == &cellData;
  UnselectedCellItem();
  if (wasSelected) return;

  AudioManager::Instance().PlayAudioEffect("chose");
  if (!m_HasErrorClickDown || cellData.GetLineState() != LineState::Error) return SelectedCellItem(cellData);
  NumTakeDown(cellData, false);
  if (!PlayerModule::HasFirstInvaild()) PlayerModule::SetHasFirstInvaild(true);
}

// The tile leaves the history when the drag begins, not at the drop. m_DragCell keeps its origin,
// so that SelectedNumPut can put a displaced tile there.
void BoardRegion::StartDragCellItem(CellData& cellData) {
  if (m_State != GameState::Start || !cellData.NowNum()) return;
  m_DragCell = &cellData;
  m_SelectedNum = &NumTakeDown(cellData, true);
  AudioManager::Instance().PlayAudioEffect("chose");
}

void BoardRegion::EndDragCellItem(CellData& cellData) {
  if (&cellData == m_DragCell && m_SelectedNum) m_NumRegion->GetNumItem(*m_SelectedNum).Release();
}

void BoardRegion::ClickNumItem(NumData& numData) {
  if (GetTouchType() == TouchType::CellSelected) SelectedNumPut(numData, false);
}

// Without a selected cell, or once play has stopped, the drop fails and the tile goes home. A tile
// dragged off a cell was taken down when the drag began, so the history needs no change here.
void BoardRegion::EndDragNumItem(NumData& numData) {
  if (m_State == GameState::Start && m_SelectedCell) return SelectedNumPut(numData, true);
  PutNumFailure(numData);
  ClearTouchData(false);
}

void BoardRegion::ClearTouchData(bool isVaild) {
  BoardBase::ClearTouchData(isVaild);
  m_DragCell = nullptr;
}

void BoardRegion::SelectedNumPut(NumData& numData, bool isDrag) {
  PlayerModule::Instance().DoOperate(isDrag);
  CellData& target = *m_SelectedCell;

  // A tile that is in the way changes places with one that came from a cell, and otherwise goes home.
  PutResult swapResult = PutResult::None;
  // If 5 is dragged from cell A onto B, which holds 8, then B gives up 8, A takes 8, and B takes 5
  // last. With no m_DragCell, the 8 just stays taken down.
  if (target.NowNum()) {
    NumData& oldNum = NumTakeDown(target, false);
    if (m_DragCell) swapResult = NumTakeUp(*m_DragCell, oldNum, GameConst::NumChangeTime);
  }
  const float time = GameConst::GetNumPutTime(isDrag, false);
  const PutResult result = NumTakeUp(target, numData, time);

  // One wrong put at most is reported for a move, and the target's comes before the swapped
  // tile's.
  if (result == PutResult::Invaild) {
    OnWrongPut(target, time);
  } else if (swapResult == PutResult::Invaild) {
    OnWrongPut(*m_DragCell, GameConst::NumChangeTime);
  }
  // Only a pulse takes a kept frame away, and a swap may complete a line that the target is no part of.
  ClearTouchData(result == PutResult::Correct);
  // This follows any wrong-put report, so a swap that spoils one line and completes another ends
  // on the valid callback.
  if (result == PutResult::Correct || swapResult == PutResult::Correct) Call(m_Callbacks.vaild);
}

// The hand points at the wrong tile once it has landed, until the player has taken one down with a
// tap.
void BoardRegion::OnWrongPut(const CellData& cellData, float delayTime) {
  Call(m_Callbacks.invaild, delayTime);
  if (m_HasErrorClickDown && !PlayerModule::HasFirstInvaild()) {
    m_GuideHandUI->Show(m_CellGrid->GetCellPos(cellData.Pos()), true, delayTime);
  }
}

PutResult BoardRegion::NumTakeUp(CellData& cellData, NumData& numData, float time) {
  const PutOutcome outcome = m_History->NumTakeUp(&cellData, &numData);
  m_History->SortNum();
  m_NumRegion->AutoSortNum(numData, true);
  Call(m_Callbacks.step, time);
  // UpdateGameState runs before the animation starts, so the put already knows whether it ends the
  // level.
  PlayPutAni(cellData, numData, outcome, time, UpdateGameState());
  return outcome.result;
}

NumData& BoardRegion::NumTakeDown(CellData& cellData, bool isDrag) {
  const auto [changes, numData] = m_History->NumTakeDown(&cellData);
  m_History->SortNum();
  // A dragged tile is still in the player's hand, so the tray makes no room for it until the drop
  // fails.
  if (!isDrag) m_NumRegion->AutoSortNum(*numData, false);
  Call(m_Callbacks.step, 0.0f);
  UpdateGameState();
  m_CellGrid->UpdateCellItem(changes, cellData, true);

  NumItem& item = m_NumRegion->GetNumItem(*numData);
  const Vec2 cellPos = m_CellGrid->GetCellPos(cellData.Pos());
  isDrag ? item.DragCellNum(cellPos) : item.SetTakeDown(cellPos);
  m_GuideHandUI->Hide();
  return *numData;
}

void BoardRegion::PutNumFailure(const NumData& numData) {
  m_NumRegion->AutoSortNum(numData, false);
  m_NumRegion->GetNumItem(numData).PutNumFailure();
}

// The history applies the whole hint at once, and what follows replays it for the eye. An empty
// list returns before UseItem, so a hint that finds nothing costs nothing.
void BoardRegion::Hint() {
  const std::vector<HintStepData> steps = m_History->Hint();
  if (steps.empty()) return;
  m_History->SortNum();
  Call(m_Callbacks.vaild);
  LevelManager::Instance().UseItem(ItemId::kHint);

  const auto timeOf = [](const HintStepData& step) {
    return step.IsUp ? GameConst::NumFlyTime : GameConst::NumBackTime;
  };
  float totalTime = 0;
  for (const HintStepData& step : steps) totalTime += timeOf(step);
  // The caller gets the length of the whole replay: one tile sent back and two put take
  // NumBackTime + 2 * NumFlyTime.
  Call(m_Callbacks.step, totalTime);
  const bool isComplete = UpdateGameState();
  UnselectedCellItem();

  // The replay keeps its own time, as the player's next move may cut the flight of a returning tile short.
  Sequence replay(*m_Level);
  for (const HintStepData& step : steps) {
    const bool endsLevel = isComplete && &step == &steps.back();
    // The step is captured by value, because the vector is gone before the later callbacks run.
    replay.AppendCallback([this, step, endsLevel] { PlayHintStep(step, endsLevel); })
        .AppendInterval(timeOf(step));
  }
}

void BoardRegion::PlayHintStep(const HintStepData& step, bool isComplete) {
  if (step.IsUp) {
    m_NumRegion->AutoSortNum(*step.Num, true);
    return PlayPutAni(*step.Cell, *step.Num, {step.ChangeLineDic, step.Result}, GameConst::NumFlyTime,
                      isComplete);
  }
  m_CellGrid->UpdateCellItem(step.ChangeLineDic, *step.Cell, true);
  m_NumRegion->GetNumItem(*step.Num).SetTakeDown(m_CellGrid->GetCellPos(step.Cell->Pos()));
  m_GuideHandUI->Hide();
}

// With no step to take back, it returns before the item is used.
void BoardRegion::Undo() {
  CellData* cell = m_History->GetLastStep();
  if (!cell) return;
  NumTakeDown(*cell, false);
  LevelManager::Instance().UseItem(ItemId::kUndo);
}

void BoardRegion::SortNum() {
  m_History->SortNum();
  UpdateGameState();
  LevelManager::Instance().UseItem(ItemId::kSort);
  m_NumRegion->SortNum();
}

// True means that the board is solved. Otherwise progress is saved, except after the game is over.
bool BoardRegion::UpdateGameState() {
  if (CheckSuccess()) return true;
  if (m_State != GameState::Over) LevelManager::Instance().SaveHistory();
  return false;
}

}  // namespace sumweave
