#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/frame/game_scene.h"

namespace sumweave {

class Animator;
class Label;

// The open book that every screen lies in, with its loading page and its page turns. Nothing on the screen
// can be touched during a transition.
class BookUI : public Component {
 public:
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

  int m_RunningTransitions = 0;
};

}  // namespace sumweave
