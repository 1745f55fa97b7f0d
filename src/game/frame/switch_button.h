#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace sumweave {

// An on/off switch with a sprite for each state. It adds a Button to its node if there is none.
class SwitchButton : public Component {
 public:
  // Shows the state; `clickAction` hears each new one.
  virtual void AddListener(bool isOn, std::function<void(bool)> clickAction);
  // Toggles, as a tap does.
  virtual void SwitchState();
  bool IsOn() const { return m_IsOn; }

  bool Enabled() const { return m_Btn->IsEnabled(); }
  void SetButtonEnabled(bool enabled) { m_Btn->SetEnabled(enabled); }

  // Set by the template; either image may be absent.
  Image* m_Image = nullptr;
  const Sprite* m_SpriteOn = nullptr;
  const Sprite* m_SpriteOff = nullptr;
  Image* m_Backgroud = nullptr;
  const Sprite* m_BgOn = nullptr;
  const Sprite* m_BgOff = nullptr;

 protected:
  void OnStart() override;

 private:
  void OnCreate() override;
  void UpdateState();

  Button* m_Btn = nullptr;
  bool m_IsOn = false;
  std::function<void(bool)> m_ClickAction;
};

// A switch whose handle slides from one side to the other. It ignores taps during the slide.
class SwitchAniButton : public SwitchButton {
 public:
  void AddListener(bool isOn, std::function<void(bool)> clickAction) override;
  void SwitchState() override;
  // Switches if that is needed and possible, and gives the state afterwards.
  bool ChangeState(bool isOn);

  // Set by the template; either mark may be absent. When off, the handle is at minus `m_HandlerOnPos`.
  Node* m_Handler = nullptr;
  Node* m_OnMark = nullptr;
  Node* m_OffMark = nullptr;
  float m_MoveTime = 0.2f;
  Vec2 m_HandlerOnPos{50, 0};

 private:
  void OnStart() override;
  Vec2 HandleTarget() const { return IsOn() ? m_HandlerOnPos : -m_HandlerOnPos; }
  void MoveHandle();
  void SettleHandle();
  void SetOnOffMarkActive(bool on, bool off);

  Tween m_Slide;
};

}  // namespace sumweave
