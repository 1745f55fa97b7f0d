#pragma once

#include "levelgen/draft.h"
#include "levelgen/equation_book.h"

namespace sumweave::levelgen {

// Keeps the trite facts (see `IsTrite`) of one level file few and spread out: one for every ten levels at
// most, and never two on a board.
class TriteFacts {
 public:
  // How many the next level may have: 0 or 1.
  int Allowance() const;
  // Books a level of the file.
  void Count(const Draft& draft);

 private:
  int m_Levels = 0;
  int m_Facts = 0;
};

// Gives every line of a fresh draft a true equation from the book, all different, in a good mix of
// operators, and with no more trite facts than `triteAllowance`. False, with the draft spoilt, when this try
// came to nothing.
bool ChooseNumbers(Draft& draft, const EquationBook& book, int triteAllowance, Dice& dice);

}  // namespace sumweave::levelgen
