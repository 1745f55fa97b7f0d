#pragma once

#include "engine/core/tween.h"
#include "game/frame/scene_ui_base.h"

namespace sumweave {

class ButtonTouchEffect;
class GuideBoard;
class GuideHandUI;
class GuideSuccessUI;
class Label;

// The tutorial: one small level in three steps, then the rules and the choice of a division sign.
class GuideSceneUI : public SceneUIBase {
 public:
  void InitUI() override;
  void ShowUI() override;
  void OnShowOver() override;

  // Set by the template.
  Node* m_TitleObj = nullptr;
  ButtonTouchEffect* m_SkipBtn = nullptr;
  Node* m_BoardUIObj = nullptr;
  GuideBoard* m_BoardRegion = nullptr;
  Node* m_MessageObj = nullptr;  // the step counter and the instruction
  Label* m_MessageText = nullptr;
  Label* m_StepText = nullptr;
  GuideHandUI* m_GuideHandUI = nullptr;
  Node* m_MaskObj = nullptr;  // darkens all but what the step is about
  GuideSuccessUI* m_SuccessUI = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  // The instruction steps aside while a popup stands over the page, so that no dialog's edge cuts through it.
  void FadeMessage(bool isShown);
  void ShowMessage();
  void PointAtStep();
  void TriggerStep(int stepID);
  void OnSuccessOver();
  void OnClickRuleOKBtn();
  void ShowCompleteUI();
  void OnClickSkipBtn();
  void SkipGuide();
  void GuideOver();

  int m_StepID = 1;
  Sequence m_MessageAni;
};

}  // namespace sumweave
