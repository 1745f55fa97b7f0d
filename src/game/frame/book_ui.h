#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "engine/ui/draw_list.h"
#include "game/frame/game_scene.h"

namespace sumweave {

class Animator;
class Label;

// The open book that every screen lies in, with its loading page and its page turns. Nothing on the screen
// can be touched during a transition.
class BookUI : public Component {
 public:
  // Turns the page forward as "Turning" does, once it has lain still a moment.
  static constexpr char kTurnAway[] = "TurnAway";
  static constexpr float BookSize_Load = 0.7f;
  static constexpr float BookSize_Home = 1;
  static constexpr float BookSize_Game = 1.25f;
  static constexpr float FlipPageTime = 0.5f;
  // When the turning page covers the screen, so that what is on it can change unseen.
  static constexpr float kOpenChangeTime = 0.1f;
  static constexpr float kCloseChangeTime = 0.3f;

  static float GetTargetScale(GameScene scene);

  // The small book with a random quote.
  void ShowLoadUI();
  // Zooms to the new scene's size while a page turns, or while the loading page fades.
  void LoadScene(GameScene oldScene, GameScene newScene, Action changeAction, Action doneAction);
  // Turns a page forward (`isOpen`) or back.
  void PlayFlipPageAni(bool isOpen, Action changeAction, Action doneAction);
  // Takes a picture of what `screen` shows now (the book, the table and the screen on them), for the next
  // page that turns to carry away: a screen hides at once when another is asked for, and so must be
  // photographed before it.
  void KeepLeavingPage(const Node& screen);
  // The picture kept for the page now turning, which is then no longer kept here.
  std::shared_ptr<const Snapshot> TakeLeavingPage() { return std::move(m_LeavingPage); }
  // A picture of the screen that a page turning back has just uncovered, without the page, for the page to
  // carry as it lands; then no longer kept here. Empty until the screen has changed.
  std::shared_ptr<const Snapshot> TakeArrivingPage() { return std::move(m_ArrivingPage); }
  // Turns the page of what `screen` shows now away, as a picture, while the screen changes beneath it at
  // once; touches still reach the screen.
  void TurnAwayPage(const Node& screen);
  void ShowDailyBG(bool isShow);
  // Calls `visit` with the book placed as `scene` shows it once the zoom has ended, then puts it back, so
  // that what it draws there can be prepared before it is first seen.
  void TryOnLook(GameScene scene, const Action& visit);

  // Set by the template. The mask must take every touch, and it and the turning page must lie above the
  // screens.
  Node* m_BookRect = nullptr;
  Node* m_AniMaskObj = nullptr;
  Node* m_DailyBGObj = nullptr;  // may be absent
  Node* m_LoadUIObj = nullptr;
  Label* m_SentenceText = nullptr;
  Label* m_AuthorText = nullptr;
  Animator* m_PageAni =
      nullptr;  // with the triggers "Turning" and "Close"; its node shows only during a turn

 private:
  Sequence BeginTransition(float changeTime, Action changeAction, Action doneAction);
  void TurnPage(bool isOpen);
  void PlayFlipSound(bool isOpen);
  void FadeOutLoadUI();
  // Runs `changeAction`, then, when the page turns back, photographs what it uncovered.
  Action ChangeAndKeepArrivingPage(bool isOpen, Action changeAction);

  int m_RunningTransitions = 0;  // that turn the page
  int m_MaskingTransitions = 0;  // that take every touch
  std::shared_ptr<const Snapshot> m_LeavingPage;
  std::shared_ptr<const Snapshot> m_ArrivingPage;
  const Node* m_PhotographedScreen = nullptr;  // what KeepLeavingPage was last given
};

}  // namespace sumweave
