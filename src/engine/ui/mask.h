#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/sprite.h"

namespace sumweave {

// Confines the node's descendants, in drawing and in touch, to its rectangle, which should be upright. Given
// a sprite, it lets them show only where that is opaque. The mask itself draws nothing.
class Mask final : public Component {
 public:
  explicit Mask(const Sprite* sprite = nullptr) : m_Sprite(sprite) {}

  bool Confines() const override { return true; }

  const Sprite* GetSprite() const { return m_Sprite; }
  void SetSprite(const Sprite* sprite) {
    m_Sprite = sprite;
    GetNode().NoteChange();
  }

 private:
  const Sprite* m_Sprite;
};

}  // namespace sumweave
