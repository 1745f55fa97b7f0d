#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace sumweave {

// One screenful of samples.
struct Sheet {
  std::string name;
  std::function<void(Node& root)> build;
  float seconds = 0;  // how long its animations run before the picture is taken
};

// Every shipped sprite with its name, group by group.
std::vector<Sheet> ArtSheets();
// Every piece of the kit, put together as the screens do it.
std::vector<Sheet> KitSheets();

}  // namespace sumweave
