#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "engine/ui/input.h"

namespace sumweave {

// A lighter button, which needs no Button and acts on the release wherever that happens.
class TouchButton : public Component, public PressHandler {
 public:
  void AddListener(Action touchAction, bool isDelay = false);
  void SetEnable(bool enable) { m_IsCanTouch = enable; }

  bool AcceptsTouches() const override { return m_IsCanTouch && m_IsCanTrigger; }

 private:
  void OnCreate() override;
  void OnEnable() override { m_IsCanTrigger = true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void DoTrigger();
  void TriggerAction();

  Vec2 m_LocalScale;
  Action m_TouchAction;
  bool m_IsDelay = false;
  bool m_IsCanTouch = true;
  bool m_IsCanTrigger = true;
  Tween m_Ani;
};

}  // namespace sumweave
