#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/preferences.h"

namespace sumweave {

class App;
class Installation;
class MainLoop;
class Window;

struct WindowRun {
  bool isOffline = false;
  std::uint64_t seed = 0;
  // Called before the loop starts; what it queues for after the first frame comes before anything else.
  std::function<void(App&, MainLoop&)> prepare;
};

// The sprites slowest to rasterise, prepared for `app`'s renderer one a frame behind the loading bar.
std::vector<std::function<void()>> LargeSpriteWarmUps(App& app);

// Plays the game in the window until it quits. Returns what it could not save.
std::optional<UnsavedChanges> RunInWindow(Window& window, Installation& installation, const WindowRun& run);

}  // namespace sumweave
