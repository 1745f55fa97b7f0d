#pragma once

#include <array>
#include <cstddef>

#include "puzzle/board/cell_data.h"

namespace sumweave {

// A cell that is only shown, in an example.
struct SampleCellData {
  bool IsOperator = false;
  int Value = 0;       // the number, or the operator code
  int ColorIndex = 0;  // into the cell colour tables
};

// A sum, the same sum one step further, and its result.
using SampleRow = std::array<SampleCellData, 11>;

// Takes numbers and operator characters in turn. What follows the first "=" looks solved.
constexpr SampleRow MakeSampleRow(const std::array<int, std::tuple_size_v<SampleRow>>& items) {
  constexpr int kSolvedLook = 3;
  SampleRow row;
  int look = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const bool isOperator = i % 2 == 1;
    const int value = isOperator ? *CellData::GetOperatorValue(static_cast<char>(items[i])) : items[i];
    row[i] = {isOperator, value, look};
    if (isOperator && value == OperatorCode::kEquals) look = kSolvedLook;
  }
  return row;
}

}  // namespace sumweave
