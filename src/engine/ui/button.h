#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/ui/input.h"

namespace sumweave {

// Turns touches on its node into clicks, while it is enabled and its group is interactable. It has no look.
class Button : public Component, public PressHandler {
 public:
  bool AcceptsTouches() const override { return IsEnabled() && GetNode().IsInteractableInHierarchy(); }

  Signal<> clicked;
  // For a look that sinks under the finger. Every `true` is followed by a `false`.
  Signal<bool> pressChanged;

 private:
  void OnPointerDown(const PointerEvent&) override { SetPressed(AcceptsTouches()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override {
    if (AcceptsTouches()) clicked.Emit();
  }
  void OnDisable() override { SetPressed(false); }

  void SetPressed(bool pressed) {
    if (std::exchange(m_IsPressed, pressed) != pressed) pressChanged.Emit(pressed);
  }

  bool m_IsPressed = false;
};

}  // namespace sumweave
