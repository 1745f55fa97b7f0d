#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "screens/kit/slot.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {

// A sprite at its own size, or fitted to the slot's; one side is enough. An empty name leaves it to the view.
Image& AddPicture(const Slot& slot, std::string_view sprite = "", Color tint = kWhite);
// A sliced sprite behind a node's content, reaching beyond the node by `overhang`, as a shadow does.
// `scale` applies to its corners and to the overhang alike.
Image& AddBacking(Node& node, std::string_view sprite, const Edges& overhang = {}, float scale = 1);

// Flat shapes of any colour. The image's node can hold content.
Image& AddFill(const Slot& slot, Color color);
Image& AddPlate(const Slot& slot, Color color, float radius = 32);
Image& AddPill(const Slot& slot, Color color);
Image& AddCircle(const Slot& slot, Color color);
// Keeps `follower`, such as a disc behind a picture, at the picture's scale and as opaque as its colour, as a
// view animates the picture.
void FollowPicture(Image& follower, Image& picture);

// A stitched line, as wide as there is room.
Image& AddDivider(const Slot& slot, Color color = kRule);
// A stitched border just inside a card.
Image& AddStitching(Node& node, Color color = kWhite.WithAlpha(0.45f), float inset = 14);

// A drawn arrow that bends down to what comes next, bulging to the right or to the left. The node is for the
// view to turn and scale; when the view has turned it to `restAngle`, the arrow stands as drawn, turned by
// `tilt`.
Node& AddBentArrow(const Slot& slot, bool bulgesLeft, float restAngle = 0, float tilt = 0);

// The mark of something new, on the parent's upper right corner. It starts hidden.
Node& AddRedPoint(Node& parent, std::string name, float inset = 14);

}  // namespace sumweave::Kit
