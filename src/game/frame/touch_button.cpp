/*
 * Shrinks the node on a press and springs it back on the release, which also plays the click sound
 * and runs the listener's action. A release clears m_IsCanTrigger, and touches are refused until
 * it is set again, kLockTime after the action or when the component is enabled.
 */
#include "game/frame/touch_button.h"

#include "common/extension_method.h"
#include "game/frame/audio_manager.h"
#include "game/frame/press_animation.h"

namespace sumweave {

void TouchButton::AddListener(Action touchAction, bool isDelay) {
  m_TouchAction = std::move(touchAction);
  m_IsDelay = isDelay;
}

void TouchButton::OnCreate() { m_LocalScale = GetNode().Scale(); }

void TouchButton::OnPointerDown(const PointerEvent&) {
  if (!AcceptsTouches()) return;
  // Kill the previous tween first, as both would drive the scale.
  m_Ani.Kill();
  m_Ani = PressAnimation::Shrink(GetNode().SetScale(m_LocalScale), m_LocalScale * PressAnimation::kDownScale);
}

void TouchButton::OnPointerUp(const PointerEvent&) {
  if (!AcceptsTouches()) return;
  m_Ani.Kill();
  m_Ani = PressAnimation::SpringBack(GetNode(), m_LocalScale * PressAnimation::kUpScale, m_LocalScale);
  DoTrigger();
}

void TouchButton::DoTrigger() {
  AudioManager::Instance().PlayClickSound();
  m_IsCanTrigger = false;
  ExtensionMethod::DelayInvoke(
      *this, [this] { TriggerAction(); }, m_IsDelay ? PressAnimation::kActionDelay : 0);
}

void TouchButton::TriggerAction() {
  Call(m_TouchAction);
  ExtensionMethod::DelayInvoke(
      *this, [this] { m_IsCanTrigger = true; }, PressAnimation::kLockTime);
}

}  // namespace sumweave
