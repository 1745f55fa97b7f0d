#pragma once

#include "engine/core/geometry.h"

namespace sumweave {

// Where the tiles lie in the tray: in one to three rows, as large as they may be, and centred as a block.
struct TrayLayout {
  // `uiWidth` is the screen's.
  static TrayLayout For(int count, float uiWidth);

  // The top left corner of a slot, from that of the tray's inner area.
  Vec2 Slot(int index) const;
  // The distance from one slot to the next.
  float Interval() const;
  float BlockWidth() const;

  Vec2 size;  // of the whole tray
  float side = 0;
  int columnCount = 1;
  Vec2 startPos;
};

}  // namespace sumweave
