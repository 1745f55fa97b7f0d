#pragma once

#include "engine/ui/input.h"
#include "support/test_rig.h"

// Touches through the real hit test. Positions are on the canvas, from its middle.
namespace sumweave {

inline void TapAt(TestRig& rig, Vec2 position = {}) {
  Input::Get().FeedDown(position);
  Input::Get().FeedUp();
  rig.Wait(2 * TestRig::kFrame);
}

inline void Swipe(TestRig& rig, Vec2 from, Vec2 to, int frames) {
  Input::Get().FeedDown(from);
  for (int frame = 0; frame <= frames; ++frame) {
    Input::Get().FeedMove(Lerp(from, to, float(frame) / frames));
    rig.Step();
  }
  Input::Get().FeedUp();
  rig.Step();
}

}  // namespace sumweave
