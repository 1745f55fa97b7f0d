#pragma once

#include <optional>

#include "common/frame_data.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

class ButtonTouchEffect;
class Image;
class Label;

// Leads to the day's tasks. It wobbles and counts down while some remain, and is ticked off when none do.
class DailyTaskBtn : public Component {
 public:
  void ShowUI(bool isDone);
  void HideUI() { GetNode().SetActive(false); }
  void PlayIdleAni();
  // Under a page that hides the screen, the wobble rests, and it begins again when the page leaves.
  void SetCovered(bool isCovered);
  // Ticks the button off, then opens the task dialog.
  void OnDayTaskDone();

  // Set by the template.
  ButtonTouchEffect* m_Btn = nullptr;
  Node* m_RedPointObj = nullptr;
  Node* m_LockedObj = nullptr;
  Label* m_LockedText = nullptr;
  Node* m_UnlockedObj = nullptr;
  Label* m_CDText = nullptr;
  Node* m_IconShadowRect = nullptr;
  Node* m_IconRect = nullptr;
  Image* m_DoneRect = nullptr;
  Node* m_ProgressObj = nullptr;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // Builds the two animations once.
  void InitData();
  void UpdateUI();
  void UpdateDoneUI();
  void UpdateCDUI();
  void UpdateRedPoint();
  void UpdateDailyTaskUI();
  void InitAni(bool isInit);
  void PlayLoopAni();
  void OnClickBtn();

  bool m_IsDone = false;
  bool m_IsCovered = false;
  bool m_IsWobbling = false;
  bool m_IsWobbleDue = false;  // once it is no longer covered
  Sequence m_Ani;
  std::optional<FrameGroupData> m_LoopAni;
  std::optional<FrameGroupData> m_DoneAni;
};

// Adds the button, "m_DailyTaskBtn": a disc 128 across, centred at `position` from `anchor`, with a tag that
// hangs 46 below it.
DailyTaskBtn& BuildDailyTaskBtn(Node& parent, Vec2 anchor, Vec2 position);

}  // namespace sumweave
