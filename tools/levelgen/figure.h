#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "levelgen/dice.h"

namespace sumweave::levelgen {

// Numbers stand on every other cell of the board with the operators between them, so a figure is drawn on
// a lattice of its numbers alone. There, lines can only meet on numbers and never touch side by side.
// Rows count from the top.
struct Point {
  int column = 0;
  int row = 0;

  auto operator<=>(const Point&) const = default;
};

// The place of one equation.
struct Stroke {
  bool isDown = false;
  Point start;
  int length = 0;  // in numbers

  Point At(int index) const {
    return isDown ? Point{start.column, start.row + index} : Point{start.column + index, start.row};
  }
  auto operator<=>(const Stroke&) const = default;
};

// A connected set of strokes, sorted, and pushed into the top left corner of the lattice.
using Figure = std::vector<Stroke>;

// Seven numbers and the operators between them make the 13 cells that fit a screen.
inline constexpr int kLatticeSide = 7;

// A compact, balanced figure, most often a symmetric one. About `longPercent` of its strokes have four
// numbers and the others three. Absent when this try came to nothing.
std::optional<Figure> DrawFigure(int lineCount, int longPercent, Dice& dice);

// The same figure for each of its eight turns and mirror images: the least of them, each pushed into the
// top left corner and sorted. A player sees a figure turned over as the one they have just had.
Figure Canonical(const Figure& figure);

}  // namespace sumweave::levelgen
