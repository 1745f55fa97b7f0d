/*
 * Judges the equation on a line of cells and passes the result to them. A line judges itself when
 * made and again whenever UpdateLineState is called, which tells the cells only if the state
 * changed. Judge reads the numbers shown from the first cell on and feeds them to an Expression
 * until it meets the equals sign.
 */
#include "puzzle/board/line_data.h"

#include <algorithm>
#include <utility>

#include "puzzle/board/num_data.h"

namespace sumweave {
namespace {

// The left side of an equation, worked out as it is read. Once a step is inexact it has no value.
class Expression {
 public:
  explicit Expression(int first) : m_Term(first) {}

  void Append(int operatorValue, int number) {
    // Times and divide act on the open term, while plus and minus first close it into the sum. For
    // 2+3*4 the sum becomes 2, the term goes from 3 to 12, and the value is 14.
    if (operatorValue >= OperatorCode::kTimes) {
      if (m_Term) m_Term = CellData::OperatorValue(*m_Term, number, operatorValue);
    } else {
      m_Sum = Value();
      m_Sign = operatorValue;
      m_Term = number;
    }
  }

  std::optional<int> Value() const {
    return m_Sum && m_Term ? CellData::OperatorValue(*m_Sum, *m_Term, m_Sign) : std::nullopt;
  }

 private:
  std::optional<int> m_Sum = 0;
  int m_Sign = OperatorCode::kPlus;
  std::optional<int> m_Term;
};

std::optional<int> ShownNumber(const CellData& cell) {
  if (cell.Type() == CellType::Num) return cell.Value();
  if (cell.IsBlank() && cell.NowNum()) return cell.NowNum()->Value();
  return std::nullopt;
}

LineState Judge(std::span<CellData* const> cells) {
  const std::optional<int> first = cells.empty() ? std::nullopt : ShownNumber(*cells.front());
  if (!first) return LineState::None;

  Expression left(*first);
  for (std::size_t i = 1; i + 1 < cells.size(); i += 2) {
    const CellData& sign = *cells[i];
    const std::optional<int> number = ShownNumber(*cells[i + 1]);
    // A blank without a tile before the result is reached leaves the line undecided, not wrong.
    if (sign.Type() != CellType::Operator || !number) break;
    if (sign.Value() == OperatorCode::kEquals)
      return left.Value() == number ? LineState::Vaild : LineState::Error;
    left.Append(sign.Value(), *number);
  }
  return LineState::None;
}

}  // namespace

LineData::LineData(int id, Vec2Int pos, Direction direct, std::vector<CellData*> cells)
    : m_ID(id), m_Pos(pos), m_Direct(direct), m_CellList(std::move(cells)) {
  // The cells must know the ID before the first judging, which may send them a state under it.
  for (CellData* cell : m_CellList) cell->AddLineID(id);
  UpdateLineState();
}

bool LineData::UpdateLineState() {
  const LineState state = Judge(m_CellList);
  if (state == m_State) return false;
  m_State = state;
  for (CellData* cell : m_CellList) cell->UpdateLineState(m_ID, state);
  return true;
}

CellData* LineData::GetWaitCell() const {
  const auto blank = std::ranges::find_if(m_CellList, &CellData::IsBlank);
  return blank == m_CellList.end() ? nullptr : *blank;
}

int LineData::GetWaitCount() const {
  return static_cast<int>(std::ranges::count_if(m_CellList, &CellData::IsBlank));
}

int LineData::GetRemainNum() const {
  return static_cast<int>(std::ranges::count(m_CellList, false, &CellData::IsVaild));
}

}  // namespace sumweave
