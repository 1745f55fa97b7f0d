#pragma once

#include <functional>

#include "levelgen/draft.h"
#include "levelgen/recipe.h"

namespace sumweave::levelgen {

Puzzle PuzzleOf(const Draft& draft);

// The draft's grade, if it asks no more than the aim allows: no harder technique, no more work.
std::optional<Grade> GradeWithin(const Draft& draft, const Aim& aim);

// How far a grade falls short of what the aim wants: 0 when it asks enough.
int Shortfall(const Grade& grade, const Aim& aim);

// Moves blanks of a finished draft, one at a time, while that brings it no further from its aim, and at most
// a few times. `misfit` says how far the blanks' layout is from what the level needs. True when the draft
// then meets its aim and its layout fits.
bool Deepen(Draft& draft, const Aim& aim, const std::function<int(const Draft&)>& misfit, Dice& dice);

}  // namespace sumweave::levelgen
