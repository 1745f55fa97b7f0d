#pragma once

#include <string_view>

namespace sumweave {

// How many times the stage as it stands draws the sprite of that name.
long CountDrawn(std::string_view sprite);

}  // namespace sumweave
