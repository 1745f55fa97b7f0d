#pragma once

#include <span>
#include <vector>

#include "puzzle/board/cell_data.h"

namespace sumweave {

// One equation of a board: a row or column of cells, some of which it shares with other lines.
class LineData {
 public:
  // Makes itself known to its cells and judges itself.
  LineData(int id, Vec2Int pos, Direction direct, std::vector<CellData*> cells);

  int ID() const { return m_ID; }
  // Where its first cell is.
  Vec2Int Pos() const { return m_Pos; }
  Direction Direct() const { return m_Direct; }
  // In reading order.
  std::span<CellData* const> CellList() const { return m_CellList; }
  LineState State() const { return m_State; }

  // Judges the line and tells its cells; true when the state changed. Products and quotients bind
  // tighter than sums, the result is one number, and whatever follows that is ignored.
  bool UpdateLineState();

  // Its first blank, or null.
  CellData* GetWaitCell() const;
  // Its blanks, with a tile or without.
  int GetWaitCount() const;
  // Its blanks that do not hold their answer.
  int GetRemainNum() const;

 private:
  int m_ID;
  Vec2Int m_Pos;
  Direction m_Direct;
  std::vector<CellData*> m_CellList;
  LineState m_State = LineState::None;
};

}  // namespace sumweave
