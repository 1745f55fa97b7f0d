#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// Stands above every popup for as long as progress can't be saved, says why, and leaves once a commit has
// gone through. It never takes a touch.
class SaveNotice : public Component {
 public:
  static constexpr char kTemplatePath[] = "UI/SaveNotice";

  // Set by the template.
  Label* m_MessageText = nullptr;

  // Under an ad, too.
  bool RunsWhilePaused() const override { return true; }

 private:
  void OnCreate() override;
  void Refresh();

  Sequence m_Ani;
  bool m_IsShown = false;
  float m_RestingY = 0;
};

}  // namespace sumweave
