/*
 * Flips a stored state on each tap, tells the listener, then redraws the sprites. SwitchAniButton
 * builds on the same steps and adds a handle: SwitchState starts its slide, and SettleHandle puts
 * it at its final side, both at the end of the slide and whenever the state is set directly.
 */
#include "game/frame/switch_button.h"

#include "common/extension_method.h"
#include "game/frame/audio_manager.h"

namespace sumweave {

void SwitchButton::OnCreate() {
  m_Btn = &GetNode().GetOrAdd<Button>();
  m_Btn->clicked.Connect(*this, [this] { SwitchState(); });
}

void SwitchButton::OnStart() { UpdateState(); }

void SwitchButton::AddListener(bool isOn, std::function<void(bool)> clickAction) {
  m_IsOn = isOn;
  m_ClickAction = std::move(clickAction);
  UpdateState();
}

void SwitchButton::SwitchState() {
  m_IsOn = !m_IsOn;
  // The listener runs after the flip but before the sprites change.
  Call(m_ClickAction, m_IsOn);
  UpdateState();
  AudioManager::Instance().PlayClickSound();
}

void SwitchButton::UpdateState() {
  if (m_Backgroud) m_Backgroud->SetSprite(m_IsOn ? m_BgOn : m_BgOff);
  if (m_Image) m_Image->SetSprite(m_IsOn ? m_SpriteOn : m_SpriteOff).SetNativeSize();
}

void SwitchAniButton::OnStart() {
  SwitchButton::OnStart();
  SettleHandle();
}

void SwitchAniButton::AddListener(bool isOn, std::function<void(bool)> clickAction) {
  SwitchButton::AddListener(isOn, std::move(clickAction));
  SettleHandle();
}

void SwitchAniButton::SwitchState() {
  if (m_Slide.IsActive()) return;
  SwitchButton::SwitchState();
  MoveHandle();
}

bool SwitchAniButton::ChangeState(bool isOn) {
  // During a slide SwitchState does nothing, so the result can differ from `isOn`.
  if (isOn != IsOn()) SwitchState();
  return IsOn();
}

void SwitchAniButton::MoveHandle() {
  SetOnOffMarkActive(false, false);
  const auto place = [this](Vec2 position) { m_Handler->SetAnchoredPosition(position); };
  // The state has already flipped, so minus the target is the side being left: turning on slides
  // from -50 to 50 by default.
  m_Slide = TweenValue(*this, -HandleTarget(), HandleTarget(), m_MoveTime, place);
  m_Slide.SetEase(Ease::Linear).OnComplete([this] { SettleHandle(); });
}

void SwitchAniButton::SettleHandle() {
  // Ends a slide still under way, which would otherwise move the handle off again.
  m_Slide.Kill();
  m_Handler->SetAnchoredPosition(HandleTarget());
  SetOnOffMarkActive(IsOn(), !IsOn());
}

void SwitchAniButton::SetOnOffMarkActive(bool on, bool off) {
  ExtensionMethod::SafeSetActive(m_OnMark, on);
  ExtensionMethod::SafeSetActive(m_OffMark, off);
}

}  // namespace sumweave
