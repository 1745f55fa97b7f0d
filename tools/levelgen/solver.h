#pragma once

#include <optional>

#include "levelgen/draft.h"

namespace sumweave::levelgen {

// Solves a draft the way a patient player would, and says how much searching that took.
//
// The player fills the last blank of a line whenever there is one, which counts as no effort. Failing that,
// they try the tiles that are left on the lines with two blanks, for a blank that only one value suits.
// That costs the number of those tiles, and half as much again when it takes two crossing lines to tell.
// Nobody is asked to try three tiles at once.
//
// Absent when this does not finish the board. When it does, every step was forced, so the solution is the
// only one.
std::optional<int> MeasureEffort(const Draft& draft);

}  // namespace sumweave::levelgen
