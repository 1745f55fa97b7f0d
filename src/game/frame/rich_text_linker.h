#pragma once

#include "engine/core/component.h"
#include "engine/ui/input.h"

namespace sumweave {

// Opens a policy page when a link in the Label on its node is tapped: the privacy policy for a link whose id
// contains "privacy", and the terms of service for any other.
class RichTextLinker : public Component, public PressHandler {
 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace sumweave
