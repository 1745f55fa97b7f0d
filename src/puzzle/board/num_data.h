#pragma once

namespace sumweave {

class CellData;

// A number tile of the tray. Its board owns it.
class NumData {
 public:
  NumData(int id, int value, bool isHint) : m_ID(id), m_Value(value), m_IsHint(isHint) {}
  NumData(const NumData&) = delete;
  NumData& operator=(const NumData&) = delete;

  // Its place in the tray, from 1. Sorting the tray renumbers the tiles.
  int ID() const { return m_ID; }
  int Value() const { return m_Value; }
  // Placed by a hint, and fixed for good.
  bool IsHint() const { return m_IsHint; }
  // The cell it lies on, or null.
  CellData* NowCell() const { return m_NowCell; }

  // Free in the tray.
  bool IsUseful() const { return !m_IsHint && !m_NowCell; }
  // Hinted, or lying on a cell whose answer it is.
  bool IsFinished() const;

  void UpdateID(int id) { m_ID = id; }
  void SetIsHint(bool isHint) { m_IsHint = isHint; }
  void UpdateNowCell(CellData* cell) { m_NowCell = cell; }

 private:
  int m_ID;
  int m_Value;
  bool m_IsHint;
  CellData* m_NowCell = nullptr;
};

}  // namespace sumweave
