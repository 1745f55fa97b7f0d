#pragma once

#include "engine/ui/image.h"
#include "screens/kit/text.h"

namespace sumweave::Kit {

enum class CardLook { Paper, Gold, Teal, Plum };

// How far the outline and shadow of a card, a bubble or a toast reach beyond its face.
inline constexpr Edges kCardOverhang{6, 2, 6, 18};

// A raised card. The node is its face; the lip and the shadow lie below it. By default it is one row high and
// as wide as there is room.
Node& AddCard(const Slot& slot, CardLook look = CardLook::Paper);
// A card that is a column, and as high as what it holds.
Node& AddCardColumn(const Slot& slot, float gap = 0, const Edges& padding = {},
                    CardLook look = CardLook::Paper);
// Puts a card behind any node, for a view that swaps "ui/card" and "ui/card_gold".
Image& AddCardBacking(Node& node, CardLook look = CardLook::Paper);
// A stitched teal head for the top of a card.
Node& AddCardHead(const Slot& slot);
// A hollow in the paper.
Node& AddWell(const Slot& slot);

// A speech bubble whose pivot is the tip of its tail, below it: place that at what it speaks of.
Node& AddBubble(const Slot& slot);

struct RibbonParts {
  Node& node;
  Image& image;
  Label& label;
};

// A title on a ribbon of kCoral, kTeal, kPlum, kGold or kSlate. It is 888 wide unless the slot gives a width.
RibbonParts AddRibbon(const Slot& slot, const Tone& tone, const Words& words = {});

struct ChipParts {
  Node& node;
  Image& background;
  Image* icon;  // null without one
  Label& label;
};

// A pill that is as wide as its icon and its text: a countdown, a score, a tag. The text is white on a dark
// colour and ink on a light one. It is 58 high unless the slot gives a height.
ChipParts AddChip(const Slot& slot, Color color, std::string_view icon = "", const Words& words = {});
// The same with the number typeface.
ChipParts AddNumberChip(const Slot& slot, Color color, std::string_view icon = "");

// A coral count on a corner of a button. The label's parent is the badge.
Label& AddCountBadge(const Slot& slot);

struct CounterParts {
  Node& node;
  Image& background;  // "ui/counter_dark", for the table; "ui/counter_light" suits paper
  Image& icon;
  Label& number;
  Node& plus;  // to be hidden on a counter that can't be tapped
};

// What the player owns of a currency. MakeButton makes it tappable.
CounterParts AddCounter(const Slot& slot, std::string_view icon);

}  // namespace sumweave::Kit
