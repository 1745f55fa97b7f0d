#pragma once

#include <string>
#include <string_view>

#include "screens/kit/buttons.h"

// What the templates of the Home scene's pages have in common.
namespace sumweave {

class HeartNumBtn;

// The height of a page on a screen of 1920, for which its pieces are placed.
inline constexpr float kTabPageHeight = 1460;

// What the counter beside the profile button counts.
enum class TabCounter { Coins, Tickets };

struct TabFrameParts {
  Node& header;  // the strip of table; the profile button and the counter take its left 470
  Node& page;    // the paper above the bookmarks: 990 wide, and kTabPageHeight high on a screen of 1920
  ButtonTouchEffect& profileButton;  // "m_ProfileBtn"
  HeartNumBtn* tickets = nullptr;    // with TabCounter::Tickets
};

// Lays out `root`, the node of a page's view, which is as large as a screen column.
TabFrameParts BuildTabFrame(Node& root, TabCounter counter = TabCounter::Coins);
// A round button in the header; `place` counts from 0 at the right edge.
ButtonTouchEffect* AddHeaderButton(Node& header, std::string name, std::string_view icon, int place);

}  // namespace sumweave
