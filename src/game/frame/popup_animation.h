#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

enum class PanelShowType { None, InOutBack, Largen, Spread, Fade, FastPop, BottomMove, LeftMove };
enum class PanelCloseType { None, InOutBack, Largen, Spread, Fade, BottomMove, LeftMove };

// Each fills `sequence` with an animation that moves `body` and fades the whole `popup`.
// BottomMove slides up to `restPosition`.
void AppendShowAnimation(Sequence& sequence, PanelShowType type, Node& popup, Node& body, Vec2 restPosition);
void AppendCloseAnimation(Sequence& sequence, PanelCloseType type, Node& popup, Node& body);

// How a part of a popup, such as its title or a button, appears once the rest has: the first hides it small,
// and the second grows and fades it in.
void ResetPopIn(Node& node);
Tween PopIn(Node& node);

}  // namespace sumweave
