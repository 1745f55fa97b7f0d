/*
 * Ties the press animation, sound, haptic and callback to one Button. AddListener and SetEnable
 * call InitData themselves, so they also work before OnCreate. m_IsCanTouch holds what the owner
 * asked for, while the Button's own flag also goes off during the lock that Click puts on it.
 */
#include "game/frame/button_touch_effect.h"

#include "game/frame/audio_manager.h"
#include "game/frame/vibrate_util.h"

namespace sumweave {
namespace {

// A button that its template makes smaller than this is waiting to appear, and rests at full size.
constexpr float kSmallestRestScale = 0.3f;

}  // namespace

void ButtonTouchEffect::InitData() {
  // Later calls must not read the scale again, as a running animation may have changed it. A
  // template scale of 0.8 becomes the rest size, while 0.1 leaves it at 1.
  if (m_Btn) return;
  m_Btn = &GetNode().GetOrAdd<Button>();
  const float scale = GetNode().Scale().x;
  if (scale >= kSmallestRestScale) m_LocalScale = {scale, scale};
}

void ButtonTouchEffect::AddListener(Action callback, bool isDelayClick, std::string audioName) {
  m_Callback = std::move(callback);
  m_IsDelayInvoke = isDelayClick;
  m_AudioName = audioName.empty() ? "click" : std::move(audioName);
  InitData();
  // Without this, a second AddListener would make one click start two routines.
  m_Btn->clicked.Disconnect(*this);
  m_Btn->clicked.Connect(*this, [this] { StartRoutine(Click()); });
}

void ButtonTouchEffect::SetEnable(bool state, bool stopAni) {
  InitData();
  m_IsCanTouch = state;
  m_Btn->SetEnabled(state);
  if (!stopAni) return;
  m_Ani.Kill();
  GetNode().SetScale(m_LocalScale);
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent&) {
  m_IsPressed = m_IsCanTouch && GetNode().IsInteractableInHierarchy();
  if (!m_IsPressed) return;
  m_Ani.Kill();
  m_Ani = PressAnimation::Shrink(GetNode(), m_LocalScale * m_DownScale);
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(m_IsPressed, false) || !m_IsCanTouch) return;
  m_Ani.Kill();
  m_Ani = PressAnimation::SpringBack(GetNode(), m_LocalScale * m_UpScale, m_LocalScale);
}

Routine ButtonTouchEffect::Click() {
  AudioManager::Instance().PlayAudioEffect(m_AudioName);
  VibrateUtil::VibrateByType(HapticType::Selection);
  m_Btn->SetEnabled(false);
  if (m_IsDelayInvoke) co_await WaitForSeconds{PressAnimation::kActionDelay};
  Call(m_Callback);
  co_await WaitForSeconds{PressAnimation::kLockTime};
  // A callback that called SetEnable(false) thus keeps the button off after the lock ends.
  if (m_IsCanTouch) m_Btn->SetEnabled(true);
}

}  // namespace sumweave
