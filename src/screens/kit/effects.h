#pragma once

#include "engine/ui/image.h"
#include "screens/kit/slot.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {

// Light behind a picture. Large ones are dear to draw while they turn: let them settle, or keep them turning
// only on screens that are soon left.
Image& AddGlow(const Slot& slot, Color color = kGold.light.WithAlpha(0.6f));
Image& AddRays(const Slot& slot, Color color = kGold.base.WithAlpha(0.5f));
// Turns the node clockwise for as long as it is shown.
void KeepTurning(Node& node, float secondsPerTurn = 16);
// Each time the node is shown, turns it `degrees` clockwise over `seconds`, slowing to a stop, and then
// stands it upright again, which for rays turned by a whole number of their spokes' spacing looks the same. A
// still, upright picture costs nothing once drawn, where one kept turning is filtered afresh in every frame.
void TurnAndSettle(Node& node, float degrees, float seconds);
// Fades `follower` in as its scale catches up with `leader`'s, for a label that grows a beat after its
// button's background: it never shows tiny in a full-sized button.
void KeepInStepWith(Node& follower, Node& leader);
// A wheel for waiting, for the view or KeepTurning to turn: gold for a dark backdrop, or teal for a card.
Node& AddSpinner(const Slot& slot, bool onCard = false);

// Particle effects play each time their node is shown. The first two start hidden.

// Stars that fly `reach` units out of the slot's centre.
Node& AddBurst(const Slot& slot, float reach = 160, Color color = kGold.light);
// Confetti fired over the whole screen from both sides. The parent should fill the screen.
Node& AddConfetti(Node& parent, std::string name);
// Sparkles that twinkle within the slot for as long as it is shown, or, given `seconds`, that come as a burst
// each time it is shown and twinkle on for that long.
Node& AddSparkles(const Slot& slot, Color color = kWhite, float seconds = 0);

}  // namespace sumweave::Kit
