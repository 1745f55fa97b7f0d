#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace sumweave {

struct EventInfo;

// Flies an icon to its own node for every "PlayAddPropAni". Each arrival raises "OnDayTaskDoneOver", for
// which the pages at the end of a game wait, so it must stay active when the thing that it points at is
// hidden.
class FlyPropAni : public Component {
 public:
  // Set by the template.
  Node* m_FlyPropParent = nullptr;
  Handle<Node> m_TriggerRect;  // pulses on arrival, if there is one
  Node* m_TriggerParticle = nullptr;
  float m_WaitTime = 1.0f / 6;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlayAddPropAni(const EventInfo& info);
  void OnArrive();
  void PlayPropAni();
};

// Adds the target of the flights at `position` from `anchor`. The icons are drawn above the popups.
FlyPropAni& BuildFlyPropAni(Node& parent, Vec2 anchor, Vec2 position, Node* triggerRect = nullptr);

}  // namespace sumweave
