#pragma once

#include "engine/ui/animator.h"
#include "screens/kit/slot.h"

namespace sumweave::Kit {

// The right-hand page within a screen column, while the book lies at its own size, as on the home screen.
// The strip of table above it holds a row of round buttons; the bookmarks hang from its bottom edge.
inline constexpr Edges kPageMargins{46, 196, 44, 264};
// Where the page begins, from the top of the screen, while the book is enlarged for a game or a panel.
inline constexpr float kNearPageTop = 189;

// Fills the parent.
Node& AddTable(Node& parent, std::string name = "Table");
// The open book, in a parent that fills the screen. The node is as large as a screen column. Enlarging it
// keeps the gutter at the screen's left edge and a strip of table at the top.
Node& AddBook(Node& parent, std::string name = "Book");
// A leaf, with the Animator on its node, that turns over the book's right-hand page in half a second.
// "Turning" takes it away to the left, hiding the page at 0.1 s; "Close" brings it back, hiding the page at
// 0.3 s.
Animator& AddTurningPage(Node& book);

}  // namespace sumweave::Kit
