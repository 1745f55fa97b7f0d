#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/frame/press_animation.h"

namespace sumweave {

// The standard button. It shrinks under the finger, springs back, clicks, and then ignores clicks for a
// moment. It works through its node's Button, which it adds if there is none, and rests at the scale that the
// node has when it is created.
class ButtonTouchEffect : public Component, public PressHandler {
 public:
  // Replaces an earlier listener. With `isDelayClick` the callback comes a little after the sound.
  void AddListener(Action callback, bool isDelayClick = false, std::string audioName = "");
  // With `stopAni`, also returns to the rest size at once.
  void SetEnable(bool state, bool stopAni = false);

  bool AcceptsTouches() const override { return m_Btn && m_Btn->AcceptsTouches(); }

  // Factors of the rest size, which a template may change.
  float m_DownScale = PressAnimation::kDownScale;
  float m_UpScale = PressAnimation::kUpScale;

 private:
  void OnCreate() override { InitData(); }
  void OnEnable() override { SetEnable(m_IsCanTouch, true); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void InitData();
  Routine Click();

  Button* m_Btn = nullptr;
  Vec2 m_LocalScale{1, 1};
  Action m_Callback;
  std::string m_AudioName;
  bool m_IsDelayInvoke = false;
  bool m_IsCanTouch = true;
  bool m_IsPressed = false;
  Tween m_Ani;
};

}  // namespace sumweave
