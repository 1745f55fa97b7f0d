#pragma once

#include "screens/kit/buttons.h"

namespace sumweave::Kit {

struct TabStripParts {
  Node& node;
  Node& highlight;  // one tab wide, over the first; the view moves it
  Node& tabs;       // their parent, above the highlight
  Vec2 tabSize;
};

// A hollow with a teal highlight for the open one of `count` tabs. It is as wide as there is room.
TabStripParts AddTabStrip(const Slot& slot, int count);

// A tab has two looks, of which the view shows one; it starts unselected.
struct TabParts {
  Node& node;
  ButtonTouchEffect& button;
  Node& selected;
  Label& selectedText;
  Node& unselected;
  Label& unselectedText;
};

// Words alone, for a strip with a moving highlight. The labels follow the node's size.
TabParts AddTab(const Slot& slot, const Words& words = {});
// One that brings its own highlight, for a row in a well.
TabParts AddRaisedTab(const Slot& slot, const Words& words = {});
// A lesser choice: a pill of ink when selected, an outline otherwise. `selected` is a row that can take more.
TabParts AddPillTab(const Slot& slot, const Words& words = {});

}  // namespace sumweave::Kit
