#pragma once

#include "levelgen/grader.h"
#include "puzzle/board/history.h"

namespace sumweave::levelgen {

// The board as the game built it from its level string, with every cell on a line of three or four
// numbers. Absent for a board of any other shape.
std::optional<Puzzle> PuzzleOf(const History& board);

}  // namespace sumweave::levelgen
