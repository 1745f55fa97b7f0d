/*
 * Shows the tutorial's closing page and plays its entrance. Show fills in the button's text and
 * starts the animation, which blocks input until the button has settled. The button enters the
 * next level in relax mode.
 */
#include "screens/guide/guide_success_ui.h"

#include "engine/ui/label.h"
#include "game/economy/player_module.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr float kButtonStartScale = 0.5f;

// Grows from whatever scale the caller has set, fast to firstScale in 8 frames and then gently to
// 1 in 12.
Tween GrowIn(Node& node, float firstScale) {
  return Sequence(node)
      .Append(TweenScale(node, firstScale, Frames(8)))
      .Append(TweenScale(node, 1, Frames(12)));
}

}  // namespace

void GuideSuccessUI::OnCreate() {
  m_NewGameBtn->AddListener(
      [] { PlayerModule::Instance().EnterLevel(GameConst::RelaxModeType, EnterCode::kNextLevel); });
}

void GuideSuccessUI::Show() {
  GetNode().SetActive(true);
  m_NewGameText->SetText(Translate(LanguageKey::k_level, 1));
  PlaySuccessAni();
}

void GuideSuccessUI::Hide() {
  GetNode().SetActive(false);
  // Switched off here so that the next Show turns the confetti on afresh.
  m_CompleteParticle->SetActive(false);
}

void GuideSuccessUI::PlaySuccessAni() {
  // Input returns after 43 frames: 20 for the lettering, then 23 for the button, whose text starts
  // 3 frames late and takes 20.
  GetNode().SetInteractable(false);
  AudioManager::Instance().PlayAudioEffect("win");
  m_CompleteParticle->SetActive(true);
  Sequence(*this)
      .Append(TweenAlpha(m_SuccessImage->SetAlpha(0), 1, Frames(20)))
      .Append(PlayBtnAni())
      .OnComplete([this] { GetNode().SetInteractable(true); });
}

Tween GuideSuccessUI::PlayBtnAni() {
  return Sequence(*this)
      .Append(TweenAlpha(m_NewGameBtn->GetNode().SetAlpha(0), 1, Frames(10)))
      .Join(GrowIn(m_NewGameBGRect->SetScale(kButtonStartScale), 0.93f))
      .Insert(Frames(3), GrowIn(m_NewGameTextRect->SetScale(kButtonStartScale), 0.9f));
}

}  // namespace sumweave
