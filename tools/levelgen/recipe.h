#pragma once

#include <string_view>
#include <vector>

#include "levelgen/dice.h"
#include "levelgen/equation_book.h"
#include "levelgen/grader.h"

namespace sumweave::levelgen {

// How much a level is to ask of the player, in the grader's terms.
struct Aim {
  Technique deepest = Technique::LoneBlank;  // the hardest technique that it may need
  int beyond = 0;                            // placements beyond a lone blank, at least
  int crossings = 0;                         // placements by a crossing or more, at least
  bool carries = false;                      // whether some tile needs candidates carried
  Interval work;                             // see `Grade::work`
};

// What one level is to be like.
struct Recipe {
  int levelType = 0;
  Arithmetic arithmetic;
  Interval tiles;
  Interval surplus;  // tiles less lines; with more tiles than lines, last blanks alone cannot finish a level
  Aim aim;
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
