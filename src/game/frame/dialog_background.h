#pragma once

#include "engine/core/component.h"
#include "engine/ui/input.h"

namespace sumweave {

// Goes on the dimmed image behind a popup, and closes the popup when that is tapped.
class DialogBackground : public Component, public PressHandler {
 public:
  void SetClickAction(Action action) { m_ClickAction = std::move(action); }
  void SetEnable(bool enable) { m_ClickBgClose = enable; }
  // The node to fade.
  Node& GetCanvasGroup() const { return GetNode(); }
  void OnClickBgBtn();

  void OnPointerClick(const PointerEvent&) override;
  bool AcceptsTouches() const override;

  // Off for a popup that can be left only through its buttons.
  bool m_ClickBgClose = true;

 private:
  Action m_ClickAction;
};

}  // namespace sumweave
