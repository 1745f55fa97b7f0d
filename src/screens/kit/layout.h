#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "screens/kit/slot.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {

// An invisible holder. Unless sized, it is as large as its parent.
Node& AddGroup(const Slot& slot);
// A holder as high as the screen and kScreenWidth wide, for content that a wide screen should leave centred.
Node& AddScreenColumn(Node& parent);
// A holder that fills the screen, less the strips that a notch or a system bar may cover.
Node& AddSafeArea(Node& parent);

// Each lays out the children that name no position, skipping hidden ones, and takes their size wherever the
// slot gives none. A column is as wide as there is room.
Node& AddRow(const Slot& slot, float gap = kGap, Vec2 alignment = Anchor::kCenter);
Node& AddColumn(const Slot& slot, float gap = kGap, const Edges& padding = {});
Node& AddGrid(const Slot& slot, int columns, Vec2 gap = {kGap, kGap});
// Extra room in a row or column, on top of the gap on each side of it.
void AddSpace(Node& parent, float length);
// How much taller than 9:16 the screen is, in UI units: 0 for a screen as tall or wider.
float SpareHeight();
// Lowers the top and bottom edges of a piece placed for a parent `baseHeight` high by these shares of
// whatever a taller parent has beyond that, and raises them by as much of what a shorter one lacks; a
// negative share raises an edge. Pieces lowered by shares between 0 and 1 spread a tall screen's extra height
// among the gaps above, between and below them.
void LowerBySpare(Node& node, float baseHeight, float topShare, float bottomShare);
// Moves the whole piece, at its size.
inline void LowerBySpare(Node& node, float baseHeight, float share) {
  LowerBySpare(node, baseHeight, share, share);
}
// Scales a row down whenever it grows wider than this, as a long translation makes it. Called again, it moves
// the limit.
void LimitWidth(Node& row, float maxWidth);
// Rows under such limits that are read together, such as the labels of two buttons of one choice, scale down
// as one, by as much as the one that most needs it; a hidden row doesn't count.
void ShrinkTogether(const std::vector<Node*>& rows);

struct ViewportParts {
  Node& node;     // masks the content
  Node& content;  // hangs from the top, with its pivot there
};

// For a list that brings its own kind of ScrollView: `node.Add<VerticalLoopScrollRect>(content, ...)`.
ViewportParts AddViewport(const Slot& slot);

struct ScrollParts {
  Node& node;
  Node& content;
  ScrollView& view;
};

// A vertical scroll area whose owner places the items and sets the content's height.
ScrollParts AddScrollArea(const Slot& slot);
// One whose content is a column.
ScrollParts AddScrollColumn(const Slot& slot, float gap = kGap);

}  // namespace sumweave::Kit
