#pragma once

#include "engine/core/tween.h"
#include "game/frame/home_bar_type.h"
#include "screens/home/common_ui_base.h"

namespace sumweave {

// Whether a tab's mode is waiting to be played today. The Home tab has no mode of its own.
bool HasTabRedPoint(HomeBarType tab);

// A page of the Home scene, with a play button that pulses while the player is idle.
class ModeUIBase : public TabUIBase {
 public:
  using TabUIBase::InitUI;
  virtual void InitUI(HomeBarType homeType);
  void ShowUI() override;
  void HideUI() override;
  // The page has come into view.
  virtual void OnShowOver() = 0;
  virtual void TipPlayBtn(bool isShow);
  virtual void UpdateModeRedPoint();
  // What loops on the tab rests while a popup hides it (UIManager::Hides), and goes on once it no longer
  // does.
  virtual void FollowCover() {}

  // Set by the template.
  Node* m_PlayBtnContent = nullptr;   // pulses; it rests at the anchored position (0, 0)
  Node* m_ModeRedPointObj = nullptr;  // may be left out

 private:
  HomeBarType m_HomeType = HomeBarType::Home;
  Sequence m_TipPlayAni;
};

}  // namespace sumweave
