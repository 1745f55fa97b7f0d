#pragma once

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
  Label* m_MessageText = nullptr;
  Label* m_StepText = nullptr;
  GuideHandUI* m_GuideHandUI = nullptr;
  Node* m_MaskObj = nullptr;  // darkens all but what the step is about
  GuideSuccessUI* m_SuccessUI = nullptr;

 private:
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
};

}  // namespace sumweave
