#pragma once

#include "engine/ui/image.h"
#include "screens/kit/slot.h"
#include "screens/kit/theme.h"

namespace sumweave::Kit {

// Light behind a picture. Large ones are dear to draw, so turn them only on screens that are soon left.
Image& AddGlow(const Slot& slot, Color color = kGold.light.WithAlpha(0.6f));
Image& AddRays(const Slot& slot, Color color = kGold.base.WithAlpha(0.5f));
// Turns the node clockwise for as long as it is shown.
void KeepTurning(Node& node, float secondsPerTurn = 16);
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
// Sparkles that twinkle within the slot for as long as it is shown.
Node& AddSparkles(const Slot& slot, Color color = kWhite);

}  // namespace sumweave::Kit
