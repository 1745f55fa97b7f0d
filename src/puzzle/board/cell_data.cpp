/*
 * Holds the rules of a single board cell: the tile lying in it, the states of the lines through
 * it, and the arithmetic of operators. A cell and its tile point at each other, and PutNumData
 * updates both sides together.
 */
#include "puzzle/board/cell_data.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "puzzle/board/num_data.h"

namespace sumweave {

// One wrong line outweighs any number of correct ones: a cell where a correct and a wrong line
// cross shows Error.
LineState CellData::GetLineState() const {
  LineState result = LineState::None;
  for (const LineStateEntry& line : m_LineStateDic) {
    if (line.state == LineState::Error) return LineState::Error;
    if (line.state == LineState::Vaild) result = LineState::Vaild;
  }
  return result;
}

bool CellData::IsVaild() const { return !IsBlank() || (m_NowNum && m_NowNum->Value() == m_Value); }

void CellData::AddLineID(int id) {
  // Adding a line again keeps the state it already has.
  if (std::ranges::count(m_LineStateDic, id, &LineStateEntry::id) == 0) m_LineStateDic.push_back({id});
}

void CellData::UpdateLineState(int id, LineState state) {
  const auto line = std::ranges::find(m_LineStateDic, id, &LineStateEntry::id);
  if (line != m_LineStateDic.end()) line->state = state;
}

void CellData::PutNumData(NumData* numData) {
  if (!IsBlank()) return;
  // The old tile is released before the new one is linked. In the other order, putting the same
  // tile again would leave it without a cell.
  if (m_NowNum) m_NowNum->UpdateNowCell(nullptr);
  m_NowNum = numData;
  if (m_NowNum) m_NowNum->UpdateNowCell(this);
}

void CellData::ClearNumData() {
  if (IsBlank()) m_Type = CellType::Num;
}

void CellData::SetWaitNum() {
  if (m_Type == CellType::Num) m_Type = CellType::WaitNum;
  m_HintNum = nullptr;
}

char CellData::GetOperator(int code) {
  return code >= 0 && code < std::ssize(OperatorDic) ? OperatorDic[code] : '\0';
}

char CellData::GetOperator(const CellData& cell) {
  return cell.m_Type == CellType::Operator ? GetOperator(cell.m_Value) : '\0';
}

int CellData::GetReverseOperator(int code) {
  using namespace OperatorCode;
  switch (code) {
    case kPlus: return kMinus;
    case kMinus: return kPlus;
    case kTimes: return kDivide;
    case kDivide: return kTimes;
    default: return kEquals;
  }
}

std::optional<int> CellData::OperatorValue(int value1, int value2, int operatorValue) {
  // Works in 64 bits, so that 100000 * 100000 is computed exactly and then refused by the range
  // check below.
  const std::int64_t left = value1;
  std::int64_t result = 0;
  switch (operatorValue) {
    case OperatorCode::kPlus: result = left + value2; break;
    case OperatorCode::kMinus: result = left - value2; break;
    case OperatorCode::kTimes: result = left * value2; break;
    case OperatorCode::kDivide:
      // Division must come out even: 6 / 2 gives 3, while 7 / 2 gives nothing.
      if (value2 == 0 || left % value2 != 0) return std::nullopt;
      result = left / value2;
      break;
  }
  if (!std::in_range<int>(result)) return std::nullopt;
  return static_cast<int>(result);
}

NumData* CellData::GetNumData(std::span<NumData* const> tiles, int id) {
  // Ids count from 1, so id 1 is tiles[0], and 0 gives null.
  return id >= 1 && id <= std::ssize(tiles) ? tiles[id - 1] : nullptr;
}

}  // namespace sumweave
