#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

// How the main button of a page at the end of a game appears: its group fades in while first its background
// and then its label grow. ResetBtnAni sets the start state.
void ResetBtnAni(Node& btnCG, Node& bgRect, Node& textRect);
Tween PlayBtnAni(Node& btnCG, Node& bgRect, Node& textRect);

}  // namespace sumweave
