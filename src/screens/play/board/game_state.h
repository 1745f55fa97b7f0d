#pragma once

namespace sumweave {

enum class GameState {
  Ready,  // laid out, but not started
  Start,
  Pause,
  Over,  // won, lost, or lost until a revive
};

// What a press on a tile of the tray may do.
enum class TouchType {
  None,
  CanTouch,      // lift it at once
  CellSelected,  // send it to that cell with a tap, or lift it with a drag
  NumSelected,   // nothing, as another tile is being carried
};

}  // namespace sumweave
