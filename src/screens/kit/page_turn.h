#pragma once

#include "engine/ui/graphic.h"

namespace sumweave::Kit {

// A blank leaf that curls over the book's gutter, seen from above. Its node is the right-hand page. It gives
// the node an Animator: "Turning" takes the leaf away to the left, "Close" brings it back.
class PageTurn : public Graphic {
 public:
  void Draw(const Painter& painter) const override;

 private:
  void OnCreate() override;
  Tween Swing(float from, float to, float duration);

  const Sprite* m_Leaf = nullptr;
  float m_Turn = 0;  // from 0, flat on the right, to 1, flat on the left
};

}  // namespace sumweave::Kit
