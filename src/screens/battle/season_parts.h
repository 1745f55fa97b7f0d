#pragma once

#include <string>

#include "screens/kit/slot.h"

namespace sumweave {

class Label;
class Slider;

// What the Battle tab and the battle-over page show alike of a season.
namespace SeasonParts {

struct LevelBarParts {
  Node& node;
  Slider& slider;
  Label& text;         // "12/20"
  Label& targetLevel;  // on the seal at its end
};

// The bar towards the next level, which ends in a seal with that level on it.
LevelBarParts AddLevelBar(const Kit::Slot& slot);

struct CountParts {
  Node& node;
  Label& winNum;
  Label& lostNum;
};

// The season's wins and losses on two cards.
CountParts AddCounts(const Kit::Slot& slot);

}  // namespace SeasonParts
}  // namespace sumweave
