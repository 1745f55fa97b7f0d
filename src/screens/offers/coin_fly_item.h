#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

// A coin on its way to the centre of its parent.
class CoinFlyItem : public Component {
 public:
  static constexpr float TotalTime = Frames(59);

  // Bursts from the world position `startPos`, calls `doneAction` as it lands, and destroys itself.
  void Play(Vec2 startPos, Action doneAction);
};

CoinFlyItem& BuildCoinFlyItem(Node& parent);

}  // namespace sumweave
