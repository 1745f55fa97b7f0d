#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;

// The page that closes the tutorial, and leads to the first level.
class GuideSuccessUI : public Component {
 public:
  void Show();
  void Hide();

  // Set by the template.
  Node* m_CompleteParticle = nullptr;
  Node* m_SuccessImage = nullptr;
  ButtonTouchEffect* m_NewGameBtn = nullptr;
  Node* m_NewGameBGRect = nullptr;
  Node* m_NewGameTextRect = nullptr;
  Label* m_NewGameText = nullptr;

 private:
  void OnCreate() override;
  void PlaySuccessAni();
  Tween PlayBtnAni();
};

}  // namespace sumweave
