#pragma once

#include <functional>

#include "common/date_time.h"
#include "engine/core/component.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class StampUI;

// Today's daily challenge on the Home tab: the date, the month's trophy, and a play button that is locked,
// ready, or ticked off. At midnight it turns to the new day.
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
  void OnEnable() override;
  void OnDisable() override;
  void FollowDate();
  void OnClickPlayBtn();

  std::function<void()> m_ClickAction;
  DateTime m_ShownDate;
};

}  // namespace sumweave
