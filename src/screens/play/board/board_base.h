#pragma once

#include <memory>

#include "puzzle/board/history.h"
#include "screens/play/board/cell_grid.h"
#include "screens/play/tray/num_region.h"

namespace sumweave {

// What the game's board and the tutorial's have in common: cells and a tray that show one game, the cell that
// is selected, and the tile that is being carried over them.
class BoardBase : public Component, public NumListener {
 public:
  GameState State() const { return m_State; }
  // Null between levels.
  const History* GetHistory() const { return m_History.get(); }
  // Null when there is none.
  const CellData* SelectedCell() const { return m_SelectedCell; }

  // Set by the template.
  CellGrid* m_CellGrid = nullptr;
  NumRegion* m_NumRegion = nullptr;

 protected:
  // `successAction` runs as soon as every line is valid, `successOverAction` when the last has pulsed.
  void InitBoard(Action successAction, Action successOverAction);

  TouchType GetTouchType() const override;
  void BeginDragNumItem(NumData& numData) override;
  void DragNumItem(NumData& numData, Vec2 showPos) override;
  // Whether a carried tile may be aimed at this blank.
  virtual bool CanTarget(const CellData& blank) const = 0;

  void SelectedCellItem(CellData& cellData);
  void UnselectedCellItem();
  // After a correct put (`isVaild`) the cell keeps its frame, which fades with the pulse.
  virtual void ClearTouchData(bool isVaild);

  // Ends the level if it has just been solved, and tells whether it did.
  bool CheckSuccess();
  // Flies a tile that has been put to its cell, and shows and sounds the outcome as it lands.
  void PlayPutAni(const CellData& cellData, const NumData& numData, const PutOutcome& outcome, float time,
                  bool isComplete);

  std::shared_ptr<History> m_History;
  GameState m_State = GameState::Ready;
  NumData* m_SelectedNum = nullptr;    // the tile being carried
  CellData* m_SelectedCell = nullptr;  // the cell that was tapped, or the one under that tile

 private:
  Action m_SuccessAction;
  Action m_SuccessOverAction;
};

}  // namespace sumweave
