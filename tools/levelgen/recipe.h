#pragma once

#include <string_view>
#include <vector>

#include "levelgen/dice.h"
#include "levelgen/equation_book.h"

namespace sumweave::levelgen {

// What one level is to be like.
struct Recipe {
  int levelType = 0;
  Arithmetic arithmetic;
  Interval tiles;
  Interval surplus;   // tiles less lines; with more tiles than lines, last blanks alone cannot finish a level
  Interval effort;    // see `MeasureEffort`
  Interval openings;  // lines that can be worked out at first sight
};

// What one level file is to hold.
struct FilePlan {
  int modeType = 0;
  std::string_view bundle;
  std::vector<Recipe> levels;
};

std::vector<FilePlan> PlanLevelFiles();

}  // namespace sumweave::levelgen
