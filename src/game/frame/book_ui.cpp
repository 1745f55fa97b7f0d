/*
 * Moves, scales and turns the pages of the book while the caller swaps the screen on it. LoadScene
 * and PlayFlipPageAni both go through BeginTransition, which holds the touch mask for
 * FlipPageTime, runs the change action partway and the done action at the end. TurnAwayPage turns
 * a page without the mask. Counters cover turns that overlap, and the page pictures wait in
 * m_LeavingPage and m_ArrivingPage until they are taken or dropped.
 */
#include "game/frame/book_ui.h"

#include "common/extension_method.h"
#include "engine/ui/animator.h"
#include "engine/ui/label.h"
#include "game/economy/player_module.h"
#include "game/frame/audio_manager.h"
#include "game/frame/famous_quotes_config.h"
#include "game/frame/game_layout.h"
#include "game/frame/language_controller.h"

namespace sumweave {
namespace {

constexpr Vec2 kLoadPosition{38, 14};
constexpr float kZoomTime = 0.3f;
constexpr float kLoadFadeTime = 0.3f;

// In a game the book makes room for the title bar, which lies lower on a tall screen.
Vec2 GetTargetPosition(GameScene scene) {
  // Other scenes keep the book at the origin. With an unsafeTop of 60 and a titleSpacing of 20,
  // Game puts it at {0, -80}.
  if (scene != GameScene::Game) return {};
  const GameLayout layout = GameLayout::ForScreen();
  return {0, -layout.unsafeTop - layout.titleSpacing};
}

}  // namespace

float BookUI::GetTargetScale(GameScene scene) {
  // Guide takes the default, so it shares the 1.25 of Game.
  switch (scene) {
    case GameScene::Load: return BookSize_Load;
    case GameScene::Home: return BookSize_Home;
    default: return BookSize_Game;
  }
}

void BookUI::ShowLoadUI() {
  m_BookRect->SetAnchoredPosition(kLoadPosition).SetScale(BookSize_Load);
  ShowDailyBG(false);
  m_PageAni->GetNode().SetActive(false);
  m_AniMaskObj->SetActive(false);
  // FadeOutLoadUI leaves this node inactive at alpha 0, so both are restored here.
  m_LoadUIObj->SetActive(true).SetAlpha(1);

  const FamousQuotesConfig quote = FamousQuotesConfig::GetRandomConfig();
  m_SentenceText->SetText(Translate(quote.Sentence));
  m_AuthorText->SetText("-" + Translate(quote.Author));
}

void BookUI::LoadScene(GameScene oldScene, GameScene newScene, Action changeAction, Action doneAction) {
  const bool isLeavingLoad = oldScene == GameScene::Load;
  // The order of GameScene decides the direction: Home to Game opens, Game to Home closes, and a
  // scene loaded onto itself counts as closing.
  const bool isOpen = newScene > oldScene;
  if (!isLeavingLoad) {
    TurnPage(isOpen);
    const bool isToBattle =
        newScene == GameScene::Game && PlayerModule::Instance().CurrentMode() == GameMode::Battle;
    if (!isToBattle) PlayFlipSound(isOpen);
  }

  const auto change = [this, isLeavingLoad, changeAction] {
    if (isLeavingLoad) FadeOutLoadUI();
    Call(changeAction);
  };
  const Action changeAndKeep = isLeavingLoad ? Action(change) : ChangeAndKeepArrivingPage(isOpen, change);
  // Home to Game changes the screen at 0.1 s, Game to Home at 0.3 s. Load to Home also waits 0.3
  // s, which is when the zoom ends and the loading page starts to fade.
  BeginTransition(isOpen && !isLeavingLoad ? kOpenChangeTime : kCloseChangeTime, changeAndKeep,
                  std::move(doneAction))
      .Insert(0, TweenAnchoredPosition(*m_BookRect, GetTargetPosition(newScene), kZoomTime))
      .Insert(0, TweenScale(*m_BookRect, GetTargetScale(newScene), kZoomTime));
}

void BookUI::PlayFlipPageAni(bool isOpen, Action changeAction, Action doneAction) {
  TurnPage(isOpen);
  PlayFlipSound(isOpen);
  BeginTransition(isOpen ? kOpenChangeTime : kCloseChangeTime,
                  ChangeAndKeepArrivingPage(isOpen, std::move(changeAction)), std::move(doneAction));
}

void BookUI::KeepLeavingPage(const Node& screen) {
  m_PhotographedScreen = &screen;
  m_LeavingPage = TakeSnapshot(screen);
}

Action BookUI::ChangeAndKeepArrivingPage(bool isOpen, Action changeAction) {
  // A page turning forward gets no arriving picture, so the action goes back unchanged.
  if (isOpen) return changeAction;
  return [this, changeAction = std::move(changeAction)] {
    Call(changeAction);
    if (!m_PhotographedScreen) return;
    Node& page = m_PageAni->GetNode();
    const float alpha = page.Alpha();
    // The turning page lies above the screens and would be in the picture, so it is invisible
    // while that is taken.
    page.SetAlpha(0);
    m_ArrivingPage = TakeSnapshot(*m_PhotographedScreen);
    page.SetAlpha(alpha);
  };
}

void BookUI::TurnAwayPage(const Node& screen) {
  KeepLeavingPage(screen);
  // Counts the turn but raises no mask, which is why touches still get through.
  ++m_RunningTransitions;
  m_PageAni->GetNode().SetActive(true);
  m_PageAni->SetTrigger(kTurnAway);
  // The picture has to be taken by the time SetTrigger returns, since it is dropped here.
  m_LeavingPage.reset();
  Sequence(*this).AppendInterval(FlipPageTime).OnComplete([this] {
    if (--m_RunningTransitions == 0) m_PageAni->GetNode().SetActive(false);
  });
}

void BookUI::ShowDailyBG(bool isShow) { ExtensionMethod::SafeSetActive(m_DailyBGObj, isShow); }

void BookUI::TryOnLook(GameScene scene, const Action& visit) {
  const Vec2 position = m_BookRect->AnchoredPosition();
  const Vec2 scale = m_BookRect->Scale();
  m_BookRect->SetAnchoredPosition(GetTargetPosition(scene)).SetScale(GetTargetScale(scene));
  Call(visit);
  m_BookRect->SetAnchoredPosition(position).SetScale(scale);
}

// Returns the sequence so that LoadScene can add its zoom to the same timeline. If a second
// transition starts 0.2 s after the first, the first ends at a count of 1 and hides nothing; the
// second reaches 0.
Sequence BookUI::BeginTransition(float changeTime, Action changeAction, Action doneAction) {
  ++m_RunningTransitions;
  ++m_MaskingTransitions;
  m_AniMaskObj->SetActive(true);

  Sequence sequence(*this);
  sequence.AppendInterval(FlipPageTime).InsertCallback(changeTime, std::move(changeAction));
  sequence.OnComplete([this, doneAction] {
    // Code can start a transition during another, and the later one still needs both.
    if (--m_RunningTransitions == 0) {
      m_PageAni->GetNode().SetActive(false);
      m_ArrivingPage.reset();
    }
    if (--m_MaskingTransitions == 0) m_AniMaskObj->SetActive(false);
    Call(doneAction);
  });
  return sequence;
}

void BookUI::TurnPage(bool isOpen) {
  m_PageAni->GetNode().SetActive(true);
  m_PageAni->SetTrigger(isOpen ? "Turning" : "Close");
  // A page that turns with nothing kept for it is blank.
  m_LeavingPage.reset();
  m_ArrivingPage.reset();
}

void BookUI::PlayFlipSound(bool isOpen) {
  AudioManager::Instance().PlayAudioEffect(isOpen ? "paper_open" : "paper_close");
}

void BookUI::FadeOutLoadUI() {
  TweenAlpha(*m_LoadUIObj, 0, kLoadFadeTime).OnComplete([this] { m_LoadUIObj->SetActive(false); });
}

}  // namespace sumweave
