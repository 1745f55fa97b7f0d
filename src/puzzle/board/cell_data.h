#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "puzzle/board/board_types.h"

namespace sumweave {

class NumData;

// One cell of a board: a given number, a blank or an operator. Its board owns it.
class CellData {
 public:
  // The operators as level strings write them, indexed by their codes.
  static constexpr std::string_view OperatorDic = "=+-*/";

  CellData(Vec2Int pos, CellType type, int value) : m_Pos(pos), m_Type(type), m_Value(value) {}
  CellData(const CellData&) = delete;
  CellData& operator=(const CellData&) = delete;

  Vec2Int Pos() const { return m_Pos; }
  CellType Type() const { return m_Type; }
  bool IsBlank() const { return m_Type == CellType::WaitNum; }
  // The given number, the blank's answer, or the operator code.
  int Value() const { return m_Value; }
  // The tile lying here, or null. A cell fixed by a hint keeps its tile.
  NumData* NowNum() const { return m_NowNum; }
  // The hinted tile that fixed this cell, or null. It stays when a saved game is read back, where the tile
  // lies on no cell.
  const NumData* HintNum() const { return m_HintNum; }
  void SetHintNum(const NumData* numData) { m_HintNum = numData; }
  // The lines through this cell, in the order they were added.
  std::span<const LineStateEntry> LineStateDic() const { return m_LineStateDic; }

  // Wrong if any of its lines is wrong, else valid if any is valid.
  LineState GetLineState() const;
  // False only for a blank that does not hold its answer.
  bool IsVaild() const;

  void AddLineID(int id);
  void UpdateLineState(int id, LineState state);
  // A blank takes the tile, or with null none, and lets go of the one it had. Other cells ignore it.
  void PutNumData(NumData* numData);
  // Turns a blank into a given number.
  void ClearNumData();
  // Turns a given number into a blank.
  void SetWaitNum();

  static constexpr std::optional<int> GetOperatorValue(char character) {
    const auto code = OperatorDic.find(character);
    return code == std::string_view::npos ? std::nullopt : std::optional(static_cast<int>(code));
  }
  // The level-string character; the null character for what is no operator.
  static char GetOperator(int code);
  static char GetOperator(const CellData& cell);
  // The operator that undoes `code`; "=" for what has none.
  static int GetReverseOperator(int code);
  // Absent unless the result is exact: a remainder, a zero divisor and an overflow all make a line wrong.
  static std::optional<int> OperatorValue(int value1, int value2, int operatorValue);
  // The tile at a tray position counted from 1, or null.
  static NumData* GetNumData(std::span<NumData* const> tiles, int id);

 private:
  Vec2Int m_Pos;
  CellType m_Type;
  int m_Value;
  NumData* m_NowNum = nullptr;
  const NumData* m_HintNum = nullptr;
  std::vector<LineStateEntry> m_LineStateDic;
};

}  // namespace sumweave
