#pragma once

#include "engine/core/node.h"

namespace sumweave {

// A part of a screen that its owner initialises, shows and hides.
class CommonUIBase : public Component {
 public:
  virtual void InitUI() { HideUI(); }
  virtual void ShowUI() { GetNode().SetActive(true); }
  virtual void HideUI() { GetNode().SetActive(false); }
};

// A page that snaps back into place when it is shown.
class TabUIBase : public CommonUIBase {
 public:
  void ShowUI() override { GetNode().SetActive(true).SetAnchoredPosition({}); }
};

}  // namespace sumweave
