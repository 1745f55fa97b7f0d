/*
 * Forwards game events to `AnalyticTools` together with the held board and its record. Lifecycle
 * events such as pause and resume go out only while the matching game is held, whatever scene is
 * showing. Coins, items, ads and purchases can also happen away from a board, so those methods ask
 * `GetGameOnScreen` and fall back to an overload without level details.
 */
#include "game/economy/reward_center.h"
#include "game/frame/scene_controller.h"
#include "game/levels/level_manager.h"
#include "game/publishing/analytic_tools.h"
#include "puzzle/game_const.h"

namespace sumweave {

// A game left unfinished stays held after its screen is gone, so holding one does not prove that
// an event belongs to it. In any other scene the empty `HeldGame` sends callers to their general
// overload.
HeldGame LevelManager::GetGameOnScreen() const {
  return SceneController::Instance().CurrentScene() == GameScene::Game ? GetNowHistoryRecord() : HeldGame();
}

void LevelManager::GameEnd(int result) const {
  if (const HeldGame game = GetNowHistoryRecord())
    AnalyticTools::GameEnd(*game.history, *game.record, result);
}

void LevelManager::GamePause() const {
  if (const HeldGame game = GetNowHistoryRecord()) AnalyticTools::GameHold(*game.history, *game.record);
}

void LevelManager::GameResume() const {
  if (const HeldGame game = GetNowHistoryRecord()) AnalyticTools::GameProceed(*game.history, *game.record);
}

// Asks for the daily game by its mode, not the current one, so `GetDailyGameRecord` has a record
// to give.
void LevelManager::ReviveUse(bool isVideo) const {
  if (const HeldGame game = GetGame(GameConst::DailyModeType)) {
    AnalyticTools::ReviveUse(*game.history, *GetDailyGameRecord(), isVideo);
  }
}

void LevelManager::GetCoin(int num, int from) const {
  if (const HeldGame game = GetGameOnScreen())
    return AnalyticTools::CoinGet(*game.history, *game.record, num, from);
  AnalyticTools::CoinGet(num, from);
}

void LevelManager::UseCoin(int num, int from) const {
  if (const HeldGame game = GetGameOnScreen())
    return AnalyticTools::CoinUse(*game.history, *game.record, num, from);
  AnalyticTools::CoinUse(num, from);
}

void LevelManager::GetItem(int itemId, int num, int from) const {
  if (const HeldGame game = GetGameOnScreen()) {
    return AnalyticTools::ItemGet(*game.history, *game.record, itemId, num, from);
  }
  AnalyticTools::ItemGet(itemId, num, from);
}

void LevelManager::ShowAds(std::string_view placement, int adsMode) const {
  if (const HeldGame game = GetGameOnScreen())
    return AnalyticTools::ShowAds(*game.history, *game.record, adsMode);
  AnalyticTools::ShowAds(RewardCenter::GetVideoMode(placement), adsMode);
}

void LevelManager::PurchaseSuccess(const std::string& productId, const std::string& scene) const {
  if (const HeldGame game = GetGameOnScreen()) {
    return AnalyticTools::PurchaseSuccess(*game.history, *game.record, productId, scene);
  }
  AnalyticTools::PurchaseSuccess(productId, scene);
}

}  // namespace sumweave
