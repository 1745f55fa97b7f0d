#pragma once

#include "engine/core/color.h"
#include "game/frame/ui_base.h"

namespace sumweave {

class Image;
class Label;

// What tells the two rule panels apart.
struct RulePanelLook {
  float firstAvatarFade;
  std::array<float, 3> ruleStartsX;  // the rules slide in across to ruleEndsX
  std::array<float, 3> ruleEndsX;
  float secondArrowStart;
  float secondArrowEnd;
};

// Three rules that come in one after another; a tap closes the panel once all have come.
class RulePanel : public UIBase {
 public:
  static constexpr float kFirstArrowStart = 35;
  static constexpr float kFirstArrowEnd = 2.5f;

  const RulePanelLook& Look() const { return m_Look; }

  // Set by the template.
  Image* m_BgImage = nullptr;
  Node* m_CardObj = nullptr;  // what holds the rules, if anything; it comes in with the backdrop
  Color m_RuleColor{1, 1, 1, 1};
  Color m_TapColor{1, 1, 1, 1};
  Label* m_TitleText = nullptr;
  Image* m_AvatarImage1_1 = nullptr;
  Image* m_AvatarImage1_2 = nullptr;  // absent on the streak's panel
  Label* m_RuleText1 = nullptr;
  Node* m_ArrowRect1 = nullptr;
  Node* m_RuleCG2 = nullptr;
  Image* m_AvatarImage2 = nullptr;
  Label* m_RuleText2 = nullptr;
  Node* m_ArrowRect2 = nullptr;
  Image* m_RuleImage3 = nullptr;
  Label* m_RuleText3 = nullptr;
  Label* m_TapText = nullptr;

 protected:
  explicit RulePanel(const RulePanelLook& look) : m_Look(look) {}
  void OnShow(const BoxedList& param) override;
  Sequence PlayShowAni();
  void PlayTapLoopAni();

 private:
  const RulePanelLook& m_Look;
  Sequence m_Ani;
};

// How battles go. Parameter, optional: an action run after it has closed.
class BattleManualPanel : public RulePanel {
 public:
  BattleManualPanel();

 private:
  void OnShow(const BoxedList& param) override;
  void OnCloseOver() override;

  Action m_CloseAction;
};

// How a win streak works.
class WinStreakTipPanel : public RulePanel {
 public:
  WinStreakTipPanel();
};

}  // namespace sumweave
