#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/economy/consumable_type.h"

namespace sumweave {

class Image;
class Label;

// A prop's icon on its way to the centre of its parent, with a shadow that trails it.
class FlyPropItem : public Component {
 public:
  // Waits at the world position `startPos`, flies, calls `triggerAction` as it lands, and destroys itself.
  void PlayAni(float waitTime, PropType propType, int num, Vec2 startPos, Action triggerAction);

  // Set by the template.
  Image* m_PropImage = nullptr;
  Image* m_ShadowImage = nullptr;
  Label* m_NumText = nullptr;

 private:
  Tween PlayContentPos();
  Tween PlayContentScale();
  Tween PlayShadowPos();
  Tween PlayShadowScale();
};

FlyPropItem& BuildFlyPropItem(Node& parent);

}  // namespace sumweave
