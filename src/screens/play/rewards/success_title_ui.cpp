/*
 * Dresses the banner for a win or a loss and animates its three layers: the ornaments, the ribbon
 * and the lettering. ShowBattleUI gives the resting state, and both start methods call it first
 * and then change only what their animation brings back. The Play methods return sequences that
 * rely on that start state. PlayAni belongs to OnStartAni, and the two battle animations to
 * OnStartResultAni.
 */
#include "screens/play/rewards/success_title_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/language_controller.h"

namespace sumweave {
namespace {

constexpr float kTinyScale = 0.2f;
constexpr float kFoldedScale = 0.35f;
constexpr Vec2 kCreasedScale{1, 0.39025f};

Tween Grow(Node& node) {
  return Sequence(node).Append(TweenScale(node, 0.9f, Frames(6))).Append(TweenScale(node, 1, Frames(7)));
}

}  // namespace

void SuccessTitleUI::UpdateUI(bool isSuccess) {
  // Sprites and outline colours are all stored success first, failure second.
  const int index = isSuccess ? 0 : 1;
  for (const Ornament& ornament : m_LeftRightImages) ornament.image->SetSprite(ornament.sprites[index]);
  m_BG2Image.image->SetSprite(m_BG2Image.sprites[index]);
  m_TextImage->SetText(isSuccess ? Translate(m_SuccessTerm) : Translate(LanguageKey::k_you_lost))
      .SetOutlineColor(m_TextOutlines[index]);
}

void SuccessTitleUI::ShowBattleUI(bool isSuccess) {
  GetNode().SetActive(true);
  UpdateUI(isSuccess);
  // Undoes whatever an interrupted animation left behind, before a start method sets its own
  // values.
  m_Content->SetAnchoredPosition({}).SetAlpha(1);
  for (Node* layer : Layers()) layer->SetScale(1).SetAlpha(1);
}

void SuccessTitleUI::OnStartAni(bool isSuccess) {
  ShowBattleUI(isSuccess);
  m_Content->SetAlpha(0);
  // The ornaments start last, so they have an alpha of their own; otherwise the fade of m_Content
  // would show them tiny before frame 4.
  m_BG1Rect->SetAlpha(0);
  for (Node* layer : Layers()) layer->SetScale(kTinyScale);
}

Tween SuccessTitleUI::PlayAni() {
  const auto [outer, inner, lettering] = Layers();
  return Sequence(*this)
      .Insert(0, TweenAlpha(*m_Content, 1, Frames(7)))
      .Insert(0, Grow(*lettering))
      .Insert(Frames(2), Grow(*inner))
      .Insert(Frames(4), Grow(*outer))
      .Insert(Frames(4), TweenAlpha(*outer, 1, Frames(6)));
}

void SuccessTitleUI::OnStartResultAni(bool isSuccess, Vec2 startPos) {
  ShowBattleUI(isSuccess);
  // Has to follow ShowBattleUI, which puts the body back at its anchored origin.
  m_Content->SetWorldPosition(startPos);
  for (Node* layer : Layers()) layer->SetScale({1, kFoldedScale}).SetAlpha(0);
  // Replaces the flattened scale from the loop: the lettering grows evenly, while the backgrounds
  // unfold in height.
  m_TextImage->GetNode().SetScale(kFoldedScale);
}

Tween SuccessTitleUI::PlayBattleSuccessAni() {
  Node& lettering = m_TextImage->GetNode();
  return Unfold(Frames(7), Frames(5), Frames(9))
      .Insert(Frames(5), TweenAlpha(lettering, 1, Frames(7)))
      .Insert(0, TweenScale(lettering, 1.25f, Frames(10)))
      .Insert(Frames(10), TweenScale(lettering, 1.3f, Frames(13)))
      .Insert(Frames(23), TweenScale(lettering, 1, Frames(22)))
      .Insert(Frames(25), TweenAnchoredY(*m_Content, 0, Frames(20)));
}

Tween SuccessTitleUI::PlayBattleFailureAni() {
  Node& lettering = m_TextImage->GetNode();
  return Unfold(Frames(11), Frames(8), Frames(17))
      .Insert(Frames(8), TweenAlpha(lettering, 1, Frames(12)))
      .Insert(Frames(8), TweenScale(lettering, 1.2f, Frames(14)))
      .Insert(Frames(22), TweenScale(lettering, 1.3f, Frames(7)))
      .Insert(Frames(43), TweenScale(lettering, 1, Frames(20)))
      .Insert(Frames(43), TweenAnchoredY(*m_Content, 0, Frames(20)));
}

Sequence SuccessTitleUI::Unfold(float fadeTime, float creaseTime, float openTime) {
  Sequence sequence(*this);
  for (Node* background : {m_BG1Rect, &m_BG2Image.image->GetNode()}) {
    // With the win's 7, 5 and 9 frames, a background barely opens until frame 5, is opaque at 7
    // and fully open at 14. The sequence is returned unfinished so that the callers can insert the
    // lettering's tweens.
    sequence.Insert(0, TweenAlpha(*background, 1, fadeTime))
        .Insert(0, TweenScale(*background, kCreasedScale, creaseTime))
        .Insert(creaseTime, TweenScale(*background, 1, openTime));
  }
  return sequence;
}

std::array<Node*, 3> SuccessTitleUI::Layers() const {
  // PlayAni unpacks this by position, so the order, from back to front, matters.
  return {m_BG1Rect, &m_BG2Image.image->GetNode(), &m_TextImage->GetNode()};
}

}  // namespace sumweave
