#pragma once

#include <map>
#include <optional>

#include "common/object_pool.h"
#include "puzzle/board/board_types.h"
#include "screens/play/board/cell_item.h"

namespace sumweave {

class History;
class LineData;

// The cells of a board, laid out as large as they fit in the middle of its node. It shows the changes that it
// is told of, and pulses the lines that become valid. An operation on a cell without a view does nothing.
class CellGrid : public Component {
 public:
  // `history` must last until Recycle.
  void SetData(const History& history, const CellItem::Handlers& handlers);
  // Returns every view to its pool, and drops the pulses that are running.
  void Recycle();

  // Null where there is no cell.
  CellItem* GetCellItem(Vec2Int pos) const;
  Vec2 GetCellPos(Vec2Int pos) const;
  // Whether a tile at that world position is near enough to be dropped on the cell.
  bool CheckIsAround(Vec2 showPos, Vec2Int pos) const;

  // Shows a put or, with `isDown`, a take-down, and the lines that it changed. `doneAction` follows the
  // pulse of the first line that became valid.
  void UpdateCellItem(const LineChanges& changeLineDic, const CellData& cellData, bool isDown,
                      Action doneAction = {});
  void UpdateCellSelected(const CellData* cellData, bool isSelected);
  void UpdateDiviSign();
  void SetCellPause(bool isPause);

  // Set by the template.
  Node* m_CellBGParent = nullptr;
  Node* m_CellOutlineParent = nullptr;
  Node* m_CellOutlineParent1 = nullptr;  // for filled and valid cells
  Node* m_CellOutlineParent2 = nullptr;  // for wrong ones
  Node* m_CellParent = nullptr;

 private:
  void OnCreate() override;
  // Gives the corner of the lower left cell.
  Vec2 CalculateLayout();
  void LoadCellItem(Vec2 startPos, const CellItem::Handlers& handlers);
  void ChangeOutlineLayer(Node& rect, int index);
  void PlayVaildLineAni(const LineData& lineData, Action doneAction);

  const History* m_History = nullptr;
  std::map<Vec2Int, CellItem*> m_CellDic;
  float m_Side = 0;
  float m_SelectedDistance = 0;   // in world units
  std::optional<Object> m_Level;  // owns the pulses
  std::optional<ObjectPool<CellItem>> m_CellPool;
  std::optional<ObjectPool<CellBG>> m_CellBGPool;
  std::optional<ObjectPool<CellOutline>> m_CellOutlinePool;
};

// The cloth on which a board lies, and the grid on it. Each fills `area`.
Node& BuildLinen(Node& area);
CellGrid& BuildCellGrid(Node& area);

}  // namespace sumweave
