/*
 * Shows a banner with the player's share, set into a translated sentence. The sentence is split
 * around its placeholder into three labels, so that the share can be stamped on separately. Each
 * Show sets the start state anew before the animation runs, and the caller's action follows once
 * the banner has faded and been hidden.
 */
#include "screens/play/rewards/appraisal_ui.h"

#include <string_view>

#include "engine/ui/label.h"
#include "game/frame/audio_manager.h"
#include "game/frame/language_controller.h"

namespace sumweave {
namespace {

constexpr std::string_view kPlaceholder = "{0}";
constexpr float kJapaneseDrop = 4;

// The share is stamped onto the banner from well above it.
constexpr float kShareStartScale = 2.3445742f;
constexpr float kShareHoverScale = 2.306087f;
// Below 1, so that the stamp overshoots and springs back to its resting size.
constexpr float kShareStampScale = 0.8f;

// The result points into the text passed in and must not outlive it. In ShowTexts the temporary
// string lasts until SetText returns.
std::string_view TrimBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

void AppraisalUI::Show(const std::string& str, Action doneAction) {
  GetNode().SetActive(true);
  ShowTexts(str);
  TakeStartState();

  Node& share = m_Text2->GetNode();
  // Insert takes absolute start times. The share appears at frame 9, strikes at 20 and rests from
  // 25; the banner then holds until 136 and is gone at 148.
  m_Ani.Restart(*this)
      .AppendCallback([] { AudioManager::Instance().PlayAudioEffect("complete_banner"); })
      .Insert(0, TweenScale(*m_Content, 0.95f, Frames(13)))
      .Insert(0, TweenAlpha(*m_BGCG, 1, Frames(13)))
      .Insert(Frames(13), TweenScale(*m_Content, 1, Frames(12)))
      .Insert(Frames(5), TweenScale(*m_TextRect, 1, Frames(13)))
      .Insert(Frames(5), TweenOpacity(*m_Text1, 1, Frames(13)))
      .Insert(Frames(5), TweenOpacity(*m_Text3, 1, Frames(13)))
      .Insert(Frames(9), TweenScale(share, kShareHoverScale, Frames(3)))
      .Insert(Frames(9), TweenOpacity(*m_Text2, 1, Frames(6)))
      .Insert(Frames(12), TweenScale(share, kShareStampScale, Frames(8)))
      .Insert(Frames(20), TweenScale(share, 1, Frames(5)))
      .Insert(Frames(136), TweenAlpha(GetNode(), 0, Frames(12)))
      .OnComplete([this, doneAction = std::move(doneAction)] {
        // Hidden before the call, so that an action which shows the banner again is not undone.
        GetNode().SetActive(false);
        Call(doneAction);
      });
}

void AppraisalUI::Hide() {
  m_Ani.Kill();
  GetNode().SetActive(false);
}

// A translation without the placeholder is shown whole before the share.
void AppraisalUI::ShowTexts(const std::string& share) {
  const LanguageController& language = LanguageController::Instance();
  const std::string text = language.GetTranslate(LanguageKey::k_beat_player);
  const size_t gap = text.find(kPlaceholder);
  // With "You beat {0} of players" the gap is 9, which gives "You beat" here and "of players"
  // below. Without a placeholder, substr takes the whole text.
  m_Text1->SetText(TrimBlanks(text.substr(0, gap)));
  m_Text2->SetText(share);
  m_Text3->SetText(gap == text.npos ? "" : TrimBlanks(text.substr(gap + kPlaceholder.size())));

  const float drop = language.CurrentLanguage() == LanguageType::Japanese ? kJapaneseDrop : 0;
  // Opposite margins move the text down without changing its height. They are set on every show,
  // so a change of language resets them.
  for (Label* label : {m_Text1, m_Text2}) label->SetMargins({.top = drop, .bottom = -drop});
}

void AppraisalUI::TakeStartState() {
  // The last run faded the node itself to 0.
  GetNode().SetAlpha(1);
  m_Content->SetScale({0.2f, 0.5f});
  m_BGCG->SetAlpha(0);
  m_TextRect->SetScale(0.7f);
  for (Label* label : {m_Text1, m_Text2, m_Text3}) label->SetOpacity(0);
  m_Text2->GetNode().SetScale(kShareStartScale);
}

}  // namespace sumweave
