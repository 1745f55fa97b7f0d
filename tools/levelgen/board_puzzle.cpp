/*
 * Turns the lines of a built board into a puzzle of numbers, operators and indices, and gives up
 * at the first line that isn't an equation of the expected shape.
 */
#include "levelgen/board_puzzle.h"

#include <map>

namespace sumweave::levelgen {

std::optional<Puzzle> PuzzleOf(const History& board) {
  Puzzle puzzle;
  std::map<const CellData*, int> numberOf;
  for (const LineData& line : board.LineDic()) {
    const auto cells = line.CellList();
    // Numbers and operators take turns, so five cells hold three numbers and seven hold four; an
    // even count can't end on a number.
    const int length = static_cast<int>(cells.size() + 1) / 2;
    if (cells.size() % 2 == 0 || length < 3 || length > Equation::kMaxLength) return std::nullopt;

    Puzzle::Line& entry = puzzle.lines.emplace_back();
    entry.equation.length = length;
    for (int place = 0; place < length; ++place) {
      const CellData* cell = cells[2 * place];
      if (cell->Type() == CellType::Operator) return std::nullopt;
      // A cell where lines cross is met more than once; emplace then gives back the index it got
      // the first time, so the lines share one number.
      const auto [number, isNew] = numberOf.emplace(cell, puzzle.numbers.size());
      if (isNew) puzzle.numbers.push_back({cell->Value(), cell->IsBlank()});
      entry.numbers[place] = number->second;
      if (place == 0) continue;

      const int code = cells[2 * place - 1]->Value();
      // The equals sign must stand right before the last number and nowhere else.
      const bool isEquals = code == OperatorCode::kEquals;
      if (cells[2 * place - 1]->Type() != CellType::Operator || isEquals != (place == length - 1) ||
          code > OperatorCode::kDivide)
        return std::nullopt;
      // Relies on the operator codes following kPlus in the order of the Operator enum.
      if (!isEquals) entry.equation.operators[place - 1] = static_cast<Operator>(code - OperatorCode::kPlus);
    }
  }
  return puzzle;
}

}  // namespace sumweave::levelgen
