#pragma once

#include "engine/core/component.h"

namespace sumweave {

class ButtonTouchEffect;
struct EventInfo;

// Offers the purchase that removes the ads, until it is made.
class NoAdsBtn : public Component {
 public:
  void UpdateState();

  // Set by the template. The button's node is the one hidden.
  Node* m_Obj = nullptr;
  ButtonTouchEffect* m_Btn = nullptr;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClickBtn();
};

}  // namespace sumweave
