#pragma once

namespace sumweave {

// The kind of game that the game screen runs. The members' names are keys in saved settings.
enum class GameMode { Main, Daily, Battle };

}  // namespace sumweave
