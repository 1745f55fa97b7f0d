/*
 * Runs the start of the game as one routine, which begins when the screen has finished showing.
 * The bar follows a clock and not the loading: it fills in three seconds at the least, then stands
 * at 100% until the bundles report that they are done. Only then does the SDK start, and its
 * callback leads to the scene change.
 */
#include "screens/load/load_scene_ui.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/player_module.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/status_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/game_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_sdk.h"

namespace sumweave {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kJumpDelay = 0.2f;
constexpr float kFull = 100;
// Full after three seconds: a frame of 0.02 s adds about 0.67 percent.
constexpr float kPercentPerSecond = kFull / 3;
// The bundles report the loading steps from this one to 11.
constexpr int kFirstBundleStep = 2;

}  // namespace

void LoadSceneUI::InitUI() { LanguageController::Instance().Init(); }

void LoadSceneUI::ShowUI() {
  SceneUIBase::ShowUI();
  ShowProgress(0);
}

Routine LoadSceneUI::PlayProgressAni() {
  co_await WaitForSeconds{kStartDelay};
  NuvoLogger::SetVerboseLogging(StatusManager::IsTestMode());
  Nuvolo::NuvoloSdk::SetDebugMode(StatusManager::IsTestMode());
  GameManager::Instance().Init();
  AnalyticTools::Loading(1, "Start");
  // The bundles count their steps from 2 because 1 has just been reported; OnCommonLoaded goes on
  // with 12.
  AssetBundleManager::Instance().InitLoad(kFirstBundleStep, OnCommonLoaded);

  for (float percent = 0; percent < kFull;) {
    co_await WaitForEndOfFrame{};
    // The cap makes the last step land on exactly 100, which ends the loop, however long the frame
    // was.
    percent = std::min(percent + Engine::Get().DeltaTime() * kPercentPerSecond, kFull);
    ShowProgress(percent);
  }
  while (!AssetBundleManager::Instance().IsLoadDone()) co_await WaitForNextFrame{};

  AnalyticTools::Loading(14, "LoadScene_End");
  GameManager::Instance().InitSDK(Guard([this] { CallAfter(*this, kJumpDelay, JumpScene); }));
}

void LoadSceneUI::ShowProgress(float percent) {
  m_ProgressImage->SetFillAmount(percent / kFull);
  // The cast drops the fraction, so 99.9 still reads 99% and 100% appears only with a full bar.
  m_ProgressText->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

void LoadSceneUI::OnCommonLoaded() {
  AnalyticTools::Loading(12, "LevelData_Start");
  LevelManager::Instance().InitLevelData();
  AnalyticTools::Loading(13, "LevelData_End");
  GameManager::Instance().InitMore();
}

void LoadSceneUI::JumpScene() {
  AnalyticTools::Loading(17, "Jump_Scene");
  SceneController::Instance().LoadScene(PlayerModule::HasGuided() ? GameScene::Home : GameScene::Guide);
}

}  // namespace sumweave
