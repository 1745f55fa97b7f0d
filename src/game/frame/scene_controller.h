#pragma once

#include <array>
#include <map>
#include <string>

#include "common/singleton.h"
#include "engine/core/tween.h"
#include "game/frame/game_scene.h"
#include "game/frame/scene_ui_base.h"

namespace sumweave {

class BookUI;
class Image;

// Swaps the screens inside the book. The app starts by building the template at kTemplatePath, whose
// controller shows the Load screen at once. A controller made in any other way has no book and no screens,
// and only keeps track of the current scene, which is all that the rules need.
class SceneController : public MonoSingleton<SceneController> {
 public:
  static constexpr char kTemplatePath[] = "SceneUI/SceneController";
  // Where the template of a scene's screen is registered.
  static std::string GetPath(GameScene sceneUI);

  // Home and Game are hidden when left; Load and Guide are destroyed. `doneAction` runs once the new screen
  // is shown, which is before the transition ends.
  void LoadScene(GameScene sceneUI, Action doneAction = {});
  GameScene CurrentScene() const { return m_CurrentScene; }
  GameScene LastScene() const { return m_LastScene; }

  bool IsInBattleMatch() const { return m_IsInBattleMatch; }
  void SetInBattleMatch(bool isInMatch) { m_IsInBattleMatch = isInMatch; }
  bool IsInGame() const { return m_CurrentScene == GameScene::Game || m_IsInBattleMatch; }

  // Fades in the backdrop of a finished level, or hides it at once.
  Sequence ShowSuccessUI(bool isShow, float time = 0);
  // Turns a page within a screen; `changeAction` runs while the page covers it.
  void PlayFlipPageAni(bool isOpen, Action changeAction, Action doneAction);
  // The page of the screen as it is now turns away, while the screen beneath changes at once.
  void TurnAwayScreen();
  void ShowDailyBG(bool isShow);

  // Set by the template. The first background goes with the loading page, the second with every other.
  std::array<Node*, 2> m_BGObjs{};
  BookUI* m_BookUI = nullptr;
  Image* m_SuccessImage = nullptr;
  Node* m_SceneRootRect = nullptr;

 private:
  void OnInit() override;
  void LeaveScene();
  void JumpNowScene();
  SceneUIBase* CreateScene(GameScene sceneUI);
  void OnTransitionOver();

  GameScene m_CurrentScene = GameScene::Load;
  GameScene m_LastScene = GameScene::Load;
  bool m_IsInBattleMatch = false;
  std::map<GameScene, Handle<SceneUIBase>> m_SceneUIDic;
  unsigned m_TransitionId = 0;
};

}  // namespace sumweave
