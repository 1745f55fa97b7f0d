#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

// The two ways in which a part of the game screen leaves at the end of a level. It stops acting on touches
// when the tween starts, and then fades, or vanishes once the time is up.

inline Tween FadeOutGroup(Node& group, float time) {
  return TweenAlpha(group, 0, time).OnStart([&group] { group.SetInteractable(false); });
}

inline Tween CutOutGroup(Node& group, float time) {
  return Sequence(group)
      .AppendCallback([&group] { group.SetInteractable(false); })
      .AppendInterval(time)
      .AppendCallback([&group] { group.SetAlpha(0); });
}

}  // namespace sumweave
