/*
 * Runs each change of screen through one path. LoadScene leaves the old screen, records the new
 * scene and numbers the transition; the book then calls back once to swap the screens and once
 * when the page has settled. Without a book, or on the way to Load, both steps run at once.
 * Screens are built when first needed and found again through m_SceneUIDic.
 */
#include "game/frame/scene_controller.h"

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/templates.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "game/frame/book_ui.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

// The drag threshold is the screen's height divided by these: a tile must follow the finger almost at once.
constexpr int kGameDragDivisor = 200;
constexpr int kDragDivisor = 50;

}  // namespace

std::string SceneController::GetPath(GameScene sceneUI) {
  // For Home this gives "SceneUI/HomeSceneUI", which must match the registered name of the
  // template.
  return fmt::format("SceneUI/{0}SceneUI", EnumName(sceneUI));
}

void SceneController::OnInit() {
  if (!m_BookUI) return;
  ShowSuccessUI(false);
  LoadScene(GameScene::Load);
}

void SceneController::LoadScene(GameScene sceneUI, Action doneAction) {
  // The screen that leaves is carried away on the turning page. Leaving the loading page turns none.
  if (m_BookUI && m_CurrentScene != GameScene::Load && sceneUI != GameScene::Load)
    m_BookUI->KeepLeavingPage(GetNode());
  // Must come before m_CurrentScene changes, since it takes that as the screen to leave, and after
  // KeepLeavingPage, which needs the screen still showing.
  LeaveScene();
  m_CurrentScene = sceneUI;

  // A transition that a later one has overtaken leaves the screens to that one.
  const unsigned id = ++m_TransitionId;
  const auto change = [this, id, doneAction] {
    // If transition 4 is overtaken by 5, its callback finds 4 != 5 and swaps nothing, but its
    // doneAction still runs.
    if (id == m_TransitionId) JumpNowScene();
    Call(doneAction);
  };
  const auto done = [this, id] {
    if (id == m_TransitionId) OnTransitionOver();
  };

  if (m_BookUI && sceneUI != GameScene::Load) return m_BookUI->LoadScene(m_LastScene, sceneUI, change, done);
  if (m_BookUI) m_BookUI->ShowLoadUI();
  change();
  done();
}

void SceneController::LeaveScene() {
  m_LastScene = m_CurrentScene;
  // For a scene that was never built this adds an empty handle, and there is nothing to leave.
  SceneUIBase* screen = m_SceneUIDic[m_CurrentScene].Get();
  if (!screen) return;
  if (m_CurrentScene == GameScene::Home || m_CurrentScene == GameScene::Game) {
    screen->HideUI();
  } else {
    screen->Destroy();
  }
}

void SceneController::JumpNowScene() {
  if (m_BookUI) {
    m_BGObjs[0]->SetActive(m_CurrentScene == GameScene::Load);
    m_BGObjs[1]->SetActive(m_CurrentScene != GameScene::Load);
    Handle<SceneUIBase>& screen = m_SceneUIDic[m_CurrentScene];
    // Builds the screen on its first visit, and again after LeaveScene has destroyed it. Home and
    // Game keep their handle and are only shown again.
    if (!screen) screen = CreateScene(m_CurrentScene);
    if (screen) screen->ShowUI();
  }
  // Raised with or without a book, and after ShowUI, so listeners find the new screen in place.
  EventManager::Instance().TriggerEvent(EventName::SCENE_CHANGED);
  const int divisor = m_CurrentScene == GameScene::Game ? kGameDragDivisor : kDragDivisor;
  // On a screen 2000 high, a drag starts after 10 in the Game scene and after 40 elsewhere.
  Input::Get().SetDragThreshold(TheDevice().Facts().screenSize.y / divisor);
}

SceneUIBase* SceneController::CreateScene(GameScene sceneUI) {
  auto* screen = Templates::Instantiate<SceneUIBase>(GetPath(sceneUI), *m_SceneRootRect);
  if (screen) screen->InitUI();
  return screen;
}

void SceneController::OnTransitionOver() {
  if (SceneUIBase* screen = m_SceneUIDic[m_CurrentScene].Get()) screen->OnShowOver();
}

Sequence SceneController::ShowSuccessUI(bool isShow, float time) {
  Sequence sequence(*this);
  // An empty sequence is still returned, so a caller can append to it in every case.
  if (!m_SuccessImage) return sequence;
  if (!isShow) {
    m_SuccessImage->GetNode().SetActive(false);
    return sequence;
  }
  sequence.AppendCallback([this] {
    // Set before the node turns active, so that the image doesn't show its previous color for a
    // moment.
    m_SuccessImage->SetColor(GameConst::HideColor);
    m_SuccessImage->GetNode().SetActive(true);
  });
  return sequence.Append(TweenOpacity(*m_SuccessImage, 1, time));
}

void SceneController::PlayFlipPageAni(bool isOpen, Action changeAction, Action doneAction) {
  if (m_BookUI) {
    m_BookUI->KeepLeavingPage(GetNode());
    return m_BookUI->PlayFlipPageAni(isOpen, std::move(changeAction), std::move(doneAction));
  }
  Call(changeAction);
  Call(doneAction);
}

void SceneController::TurnAwayScreen() {
  if (m_BookUI) m_BookUI->TurnAwayPage(GetNode());
}

void SceneController::ShowDailyBG(bool isShow) {
  if (m_BookUI) m_BookUI->ShowDailyBG(isShow);
}

}  // namespace sumweave
