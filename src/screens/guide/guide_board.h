#pragma once

#include <functional>
#include <memory>

#include "screens/play/board/board_base.h"

namespace sumweave {

// The tutorial's board. In each step it accepts one gesture on one cell or tile, and reports it. Nothing is
// taken back, counted or saved, and the tray keeps its order.
class GuideBoard : public BoardBase {
 public:
  // The two blanks, and the IDs of the tiles that belong on them.
  static constexpr Vec2Int CellPos1{3, 3};
  static constexpr Vec2Int CellPos2{5, 3};
  static constexpr int NumID1 = 1;
  static constexpr int NumID2 = 2;

  // `guideAction` hears the GuideStep of each gesture that is accepted.
  void Init(std::function<void(int)> guideAction, Action successAction, Action successOverAction);
  void SetData(std::shared_ptr<History> history);
  void GameStart();
  void SetStepID(int stepID);

  // For the two blanks and the two tiles.
  CellItem& GetCellItem(Vec2Int cellPos) const { return *m_CellGrid->GetCellItem(cellPos); }
  NumItem& GetNumItem(int numID) const { return *m_NumRegion->GetNumItem(numID); }

 private:
  void ClickCellItem(CellData& cellData);
  void ClickNumItem(NumData& numData) override;
  void EndDragNumItem(NumData& numData) override;
  bool CanTarget(const CellData& blank) const override { return !blank.NowNum(); }
  void SelectedNumPut(NumData& numData, bool isDrag);

  std::function<void(int)> m_GuideAction;
};

}  // namespace sumweave
