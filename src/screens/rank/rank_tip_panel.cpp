/*
 * Fills a rules panel with the title, pictures and messages of one board type, then brings them in
 * on one timed sequence. OnShow sets the content and puts everything in its hidden starting look,
 * and OnShowOver starts the intro from that same look. The starting values and times live in the
 * tables below, indexed by rule or by arrow, so a table and its loop must change together. The
 * backdrop ignores taps until the intro's last callback turns it on.
 */
#include "screens/rank/rank_tip_panel.h"

#include "common/extension_method.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/language_controller.h"

namespace sumweave {
namespace {

constexpr Color kTitleColor = Color::Hex(0xF8E092);
constexpr float kBackdropAlpha = 0.9f;

// Each rule's picture comes first, then its text slides in from the left, then an arrow leads on.
struct RuleTiming {
  float image;
  float text;
  float textTime;
};

constexpr std::array<RuleTiming, RankTipPanel::kRules> kRuleTimings{
    {{0.65f, 0.95f, 0.2833f}, {1.4333f, 1.6167f, 0.3167f}, {2.1333f, 2.3167f, 0.3167f}}};
// Paired with kTextEndX: each text travels 30 units to the right, for example from -28.5 to 1.5.
constexpr std::array kTextStartX{-28.5f, -31.0f, -30.0f};
constexpr std::array kTextEndX{1.5f, -1.0f, 0.0f};
// Each arrow starts just before the text ahead of it settles and ends as the next picture begins:
// the first runs from 1.2 to 1.45, and the second picture starts at 1.4333.
constexpr std::array kArrowTimes{1.2f, 1.9f};
constexpr std::array kArrowStartAngles{35.0f, -50.0f};
constexpr float kTapTime = 2.7f;
// When the tap label settles: 2.7 + 0.2 + 0.1333. Move it along with the label's tweens.
constexpr float kTipReadyTime = 3.0333f;

}  // namespace

// A missing or mistyped parameter falls back to the DoctoralHat board.
void RankTipPanel::OnShow(const BoxedList& param) {
  m_RankType = param.Get<RankType>(0).value_or(RankType::DoctoralHat);
  const auto type = static_cast<size_t>(m_RankType);
  const LanguageController& language = LanguageController::Instance();
  m_TitleText->SetPlainText(language.GetRankTitle(m_RankType));
  for (int i = 0; i < kRules; ++i) {
    // The remainder keeps the index within the two sprites of a rule, whatever the numeric value
    // of the type.
    m_RuleImages[i]->SetSprite(m_RuleSprites[i][type % m_RuleSprites[i].size()]);
    // A translation may say where its lines break.
    m_RuleTexts[i]->SetText(language.GetRankTipMessage(m_RankType, i));
  }
  m_DialogBackground->SetEnable(false);
  m_DialogBackground->SetClickAction([this] { CloseSelf(); });
  SetStartLooks();
}

void RankTipPanel::OnShowOver() { PlayShowAni(); }

void RankTipPanel::SetStartLooks() {
  m_BgImage->SetAlpha(0);
  if (m_CardObj) m_CardObj->SetAlpha(0);
  Node& title = m_TitleText->GetNode();
  title.SetScale(1.3f).SetAlpha(0);
  m_TitleText->SetColor(kTitleColor);
  m_TapText->SetScale(1.1f).SetAlpha(0);
  for (int i = 0; i < kRules; ++i) {
    m_RuleImages[i]->GetNode().SetScale(1.1f).SetAlpha(0);
    ExtensionMethod::SetAnchoredX(m_RuleTexts[i]->GetNode(), kTextStartX[i]);
    m_RuleTexts[i]->GetNode().SetAlpha(0);
  }
  for (size_t i = 0; i < m_ArrowRects.size(); ++i)
    m_ArrowRects[i]->SetRotation(kArrowStartAngles[i]).SetScale(0);
}

// Inserts at absolute times, so the order of the calls below doesn't set the order on screen. The
// title shrinks past its size, from 1.3 to 0.95, and settles at 1 by 0.5833.
void RankTipPanel::PlayShowAni() {
  SetStartLooks();
  Node& title = m_TitleText->GetNode();
  m_Ani.Restart(*this);
  if (m_CardObj) m_Ani.Insert(0, TweenAlpha(*m_CardObj, 1, 0.25f));
  m_Ani.Insert(0, TweenAlpha(*m_BgImage, kBackdropAlpha, 0.25f))
      .Insert(0, TweenScale(title, 0.95f, 0.45f))
      .Insert(0, TweenAlpha(title, 1, 0.45f))
      .Insert(0.45f, TweenScale(title, 1, 0.1333f))
      .Insert(kTapTime, TweenScale(*m_TapText, 0.95f, 0.2f))
      .Insert(kTapTime, TweenAlpha(*m_TapText, 1, 0.1167f))
      .Insert(kTapTime + 0.2f, TweenScale(*m_TapText, 1, 0.1333f))
      .InsertCallback(kTipReadyTime, [this] { m_DialogBackground->SetEnable(true); });
  for (int i = 0; i < kRules; ++i) {
    Node& image = m_RuleImages[i]->GetNode();
    Node& text = m_RuleTexts[i]->GetNode();
    const RuleTiming& timing = kRuleTimings[i];
    m_Ani.Insert(timing.image, TweenScale(image, 1, 0.3167f))
        .Insert(timing.image, TweenAlpha(image, 1, 0.1333f))
        .Insert(timing.text, TweenAnchoredX(text, kTextEndX[i], timing.textTime))
        .Insert(timing.text, TweenAlpha(text, 1, 0.0833f));
  }
  for (size_t i = 0; i < m_ArrowRects.size(); ++i) {
    Node& arrow = *m_ArrowRects[i];
    m_Ani.Insert(kArrowTimes[i], TweenRotation(arrow, kArrowEndAngles[i], 0.25f))
        .Insert(kArrowTimes[i], TweenScale(arrow, 1, 0.25f));
  }
}

void RankTipPanel::PlayTapLoopAni() {
  constexpr float kPulseScale = 1.1f;
  constexpr float kHalfPulse = 1;
  m_Ani.Restart(*this)
      .Append(TweenScale(*m_TapText, kPulseScale, kHalfPulse))
      .Append(TweenScale(*m_TapText, 1, kHalfPulse))
      .SetLoops(Tween::kForever);
}

}  // namespace sumweave
