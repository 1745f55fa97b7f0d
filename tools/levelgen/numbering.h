#pragma once

#include "levelgen/draft.h"
#include "levelgen/equation_book.h"

namespace sumweave::levelgen {

// Gives every line of a fresh draft a true equation from the book, all different and in a good mix of
// operators. False, with the draft spoilt, when this try came to nothing.
bool ChooseNumbers(Draft& draft, const EquationBook& book, Dice& dice);

}  // namespace sumweave::levelgen
