/*
 * Both functions read the completed-game count at the time of the call; one fills a translated
 * toast with it, the other a fixed format.
 */
#include "game/economy/lock_toast.h"

#include <fmt/format.h>

#include "game/economy/player_module.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"

namespace sumweave {

void ShowLockToast(int threshold) {
  UIManager::Instance().ShowToast(
      Translate(LanguageKey::k_lock_des, PlayerModule::TotalCompleteNum(), threshold));
}

std::string LockProgressText(int threshold) {
  return fmt::format("({}/{})", PlayerModule::TotalCompleteNum(), threshold);
}

}  // namespace sumweave
