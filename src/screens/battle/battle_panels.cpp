/*
 * Plays a staged entrance for a card of three rules and holds back closing until it has ended. A
 * panel's own OnShow fills in what varies and then calls RulePanel::OnShow, which switches the
 * dialog background off, runs the timeline and switches it on again at completion. The timeline
 * first puts every part in its starting state, so a second showing starts like the first. The two
 * panels share it all and differ only in their look and in which optional parts the template set.
 */
#include "screens/battle/battle_panels.h"

#include "common/extension_method_motix.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/asset_manager.h"
#include "game/rank/player_manager.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr RulePanelLook kManualLook{Frames(6), {-30, -30, -20}, {0, 0, 0}, -50, -81};
constexpr RulePanelLook kStreakTipLook{Frames(8), {-30, -30, -30}, {0, 0, 1}, -34, -66.5f};
constexpr Color kTitleStart = Color::Hex(0xF8E092, 0);
constexpr float kStartScale = 1.1f;
constexpr Color kShownImage = Color::Hex(0xFFFFFF);

}  // namespace

// The base keeps a reference to the look, not a copy, so a look has to outlive its panel, as these
// namespace constants do.
BattleManualPanel::BattleManualPanel() : RulePanel(kManualLook) {}
WinStreakTipPanel::WinStreakTipPanel() : RulePanel(kStreakTipLook) {}

void BattleManualPanel::OnShow(const BoxedList& param) {
  m_CloseAction = param.GetAction(0);
  const Sprite* avatar =
      AssetManager::Instance().GetAvatarSprite(PlayerManager::Instance().MasterPlayer()->AvatarID);
  // The user's avatar appears twice, in rules 1 and 2. The rival's picture, m_AvatarImage1_2,
  // stays as the template made it.
  m_AvatarImage1_1->SetSprite(avatar);
  m_AvatarImage2->SetSprite(avatar);
  RulePanel::OnShow(param);
}

void BattleManualPanel::OnCloseOver() { CallOnce(m_CloseAction); }

void RulePanel::OnShow(const BoxedList&) {
  m_DialogBackground->SetEnable(false);
  // The last tween starts at frame 174 and runs for 8, so the background comes back on at frame
  // 182.
  PlayShowAni().OnComplete([this] { m_DialogBackground->SetEnable(true); });
}

Sequence RulePanel::PlayShowAni() {
  using ExtensionMethodMotix::DOLocalRotate;
  m_BgImage->SetColor(m_BgImage->GetColor().WithAlpha(0));
  m_TitleText->SetColor(kTitleStart);
  m_TitleText->GetNode().SetScale(1.3f);
  std::vector<Image*> firstAvatars{m_AvatarImage1_1};
  if (m_AvatarImage1_2) firstAvatars.push_back(m_AvatarImage1_2);
  for (Image* image : firstAvatars) {
    image->SetColor(GameConst::HideColor);
    image->GetNode().SetScale(kStartScale);
  }
  m_RuleImage3->SetColor(GameConst::HideColor);
  m_RuleImage3->GetNode().SetScale(kStartScale);
  // Only the scale is set here, because the picture is hidden through its group m_RuleCG2, whose
  // alpha starts at 0.
  m_AvatarImage2->GetNode().SetScale(kStartScale);
  Label* rules[] = {m_RuleText1, m_RuleText2, m_RuleText3};
  for (int i = 0; i < 3; ++i) {
    rules[i]->SetColor(GameConst::HideColor);
    // Only across: the template sets the height of each rule.
    Node& text = rules[i]->GetNode();
    text.SetAnchoredPosition({m_Look.ruleStartsX[i], text.AnchoredPosition().y});
  }
  m_TapText->SetColor(GameConst::HideColor);
  m_TapText->GetNode().SetScale(kStartScale);
  m_ArrowRect1->SetScale(0).SetRotation(kFirstArrowStart);
  m_ArrowRect2->SetScale(0).SetRotation(m_Look.secondArrowStart);
  m_RuleCG2->SetAlpha(0);
  if (m_CardObj) m_CardObj->SetAlpha(0);

  // Brings in rule i from frame time `at`, sliding and colouring together but over separate
  // durations. The first rule starts at frame 57, has its colour by 62 and stops sliding at 74.
  const auto ruleIn = [&](Sequence& ani, float at, int i, float slide, float fade) {
    ani.Insert(at, TweenAnchoredX(rules[i]->GetNode(), m_Look.ruleEndsX[i], slide))
        .Insert(at, TweenColor(*rules[i], m_RuleColor, fade));
  };
  Sequence& ani = m_Ani.Restart(*this);
  if (m_CardObj) ani.Insert(0, TweenAlpha(*m_CardObj, 1, Frames(15)));
  // The title shrinks past its size and settles: 1.3 to 0.95 over frames 15 to 27, then up to 1 by
  // 35. The second scale tween starts where the first ends, so the two never drive the same node
  // at once.
  ani.Insert(0, TweenOpacity(*m_BgImage, 0.9f, Frames(15)))
      .Insert(Frames(15), TweenScale(m_TitleText->GetNode(), 0.95f, Frames(12)))
      .Insert(Frames(15), TweenOpacity(*m_TitleText, 1, Frames(7)))
      .Insert(Frames(27), TweenScale(m_TitleText->GetNode(), 1, Frames(8)))
      .Insert(Frames(39), TweenScale(m_AvatarImage1_1->GetNode(), 1, Frames(19)))
      .Insert(Frames(39), TweenColor(*m_AvatarImage1_1, kShownImage, m_Look.firstAvatarFade));
  if (m_AvatarImage1_2) {
    ani.Insert(Frames(46), TweenScale(m_AvatarImage1_2->GetNode(), 1, Frames(8)))
        .Insert(Frames(46), TweenColor(*m_AvatarImage1_2, kShownImage, Frames(8)));
  }
  ruleIn(ani, Frames(57), 0, Frames(17), Frames(5));
  // Each step starts slightly before the previous one ends, to keep the chain flowing: this arrow
  // turns over frames 72 to 87 and the second picture starts at 86. The group is opaque by 94,
  // before its rule text starts at 97; otherwise the text's own fade would be dimmed by the
  // group's.
  ani.Insert(Frames(72), DOLocalRotate(*m_ArrowRect1, kFirstArrowStart, kFirstArrowEnd, Frames(15)))
      .Insert(Frames(72), TweenScale(*m_ArrowRect1, 1, Frames(15)))
      .Insert(Frames(86), TweenScale(m_AvatarImage2->GetNode(), 1, Frames(19)))
      .Insert(Frames(86), TweenAlpha(*m_RuleCG2, 1, Frames(8)));
  ruleIn(ani, Frames(97), 1, Frames(19), Frames(8));
  ani.Insert(Frames(114),
             DOLocalRotate(*m_ArrowRect2, m_Look.secondArrowStart, m_Look.secondArrowEnd, Frames(15)))
      .Insert(Frames(114), TweenScale(*m_ArrowRect2, 1, Frames(15)))
      .Insert(Frames(128), TweenScale(m_RuleImage3->GetNode(), 1, Frames(19)))
      .Insert(Frames(128), TweenColor(*m_RuleImage3, kShownImage, Frames(8)));
  ruleIn(ani, Frames(139), 2, Frames(19), Frames(8));
  ani.Insert(Frames(162), TweenScale(m_TapText->GetNode(), 0.95f, Frames(12)))
      .Insert(Frames(162), TweenColor(*m_TapText, m_TapColor, Frames(7)))
      .Insert(Frames(174), TweenScale(m_TapText->GetNode(), 1, Frames(8)));
  return ani;
}

// Kept for a panel that wants its tap label to breathe.
void RulePanel::PlayTapLoopAni() {
  m_TapText->GetNode().SetScale(1);
  // Runs on the same m_Ani as the entrance, so it belongs after the entrance has completed. One
  // round goes from 1 to 1.1 and back to 1, which lets the loop repeat without a jump.
  m_Ani.Restart(*this)
      .Append(TweenScale(m_TapText->GetNode(), 1.1f, 1).SetEase(Ease::InOutSine))
      .Append(TweenScale(m_TapText->GetNode(), 1, 1).SetEase(Ease::InOutSine))
      .SetLoops(Tween::kForever);
}

}  // namespace sumweave
