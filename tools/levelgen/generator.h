#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "levelgen/figure.h"
#include "levelgen/numbering.h"
#include "levelgen/recipe.h"

namespace sumweave::levelgen {

// Makes levels to recipes: a figure, then its numbers, then its blanks. It never makes the same level
// twice, nor a figure that one of the last few levels had. Each file draws from its own dice, so that a
// change to how one file is made leaves the others as they are.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : m_Seed(seed), m_Dice(seed) {}

  // The level string; absent when the recipe seems impossible to meet. Level 1 begins a file.
  std::optional<std::string> MakeLevel(int modeType, int level, const Recipe& recipe);

 private:
  std::optional<Draft> Furnish(const Figure& figure, int tileCount, const Recipe& recipe);

  std::uint64_t m_Seed;
  Dice m_Dice;
  std::map<Arithmetic, EquationBook> m_Books;
  std::deque<Figure> m_RecentFigures;  // canonical, so that a figure turned over counts as the same
  std::set<std::string> m_Made;
  TriteFacts m_TriteFacts;  // of the file being made
};

}  // namespace sumweave::levelgen
