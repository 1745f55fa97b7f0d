#pragma once

#include <vector>

#include "engine/core/object.h"

namespace sumweave {

class Window;

// Sleeps until something happens that the app must hear of, or `seconds` have passed. Returns a call for each
// such event, which hands it to the engine. A touch counts as the mouse.
std::vector<Action> WaitForEvents(Window& window, double seconds);

}  // namespace sumweave
