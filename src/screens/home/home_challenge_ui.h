#pragma once

#include <functional>

#include "engine/core/component.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class StampUI;

// Today's daily challenge on the Home tab: the date, the month's trophy, and a play button that is locked,
// ready, or ticked off.
class HomeChallengeUI : public Component {
 public:
  void Init(std::function<void()> clickAction) { m_ClickAction = std::move(clickAction); }
  void ShowUI();
  void UpdateModeRedPoint();

  // Set by the template.
  ButtonTouchEffect* m_PlayBtn = nullptr;
  StampUI* m_NowStampUI = nullptr;
  Label* m_DateText = nullptr;
  Node* m_PlayBtnLockedObj = nullptr;
  Label* m_PlayBtnLockedText = nullptr;
  Node* m_PlayBtnUnlockedObj = nullptr;
  Label* m_PlayBtnUnlockedText = nullptr;
  Node* m_PlayBtnCompletedObj = nullptr;
  Node* m_ModeRedPointObj = nullptr;

 private:
  void OnStart() override;
  void OnClickPlayBtn();

  std::function<void()> m_ClickAction;
};

}  // namespace sumweave
