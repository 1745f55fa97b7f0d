#pragma once

#include "puzzle/board/history.h"

namespace sumweave {

enum class Technique {
  // Only ever fills the last empty blank of a line.
  LastBlank,
  // A blank keeps the values that occur in some true filling of each of its lines from the tiles left and
  // the values that the other blanks keep, narrowed line by line until nothing changes. It is filled when
  // one value remains, or when it is one of as many blanks as a value has tiles left.
  Elimination,
};

// Plays a board by forced moves alone and tells whether that won it, which also proves the solution unique.
// It never looks at a blank's answer: the board's own judging says which fillings are true.
bool SolveWith(Technique technique, History& board);

}  // namespace sumweave
