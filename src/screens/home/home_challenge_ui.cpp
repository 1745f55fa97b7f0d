/*
 * Fills the Home card for today's challenge: the date, the month's stamp and one of three button
 * states. ShowUI rebuilds all of it from the daily manager, and a one-second event calls it again
 * when the date changes. A press goes to the owner's m_ClickAction once the mode is unlocked.
 */
#include "screens/home/home_challenge_ui.h"

#include "common/event_manager.h"
#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/levels/level_manager.h"
#include "puzzle/game_const.h"
#include "screens/daily/stamp_ui.h"

namespace sumweave {

void HomeChallengeUI::OnStart() {
  m_PlayBtn->AddListener([this] { OnClickPlayBtn(); });
}

// The calendar follows the clock on the same tick, and before the card, which subscribes later.
void HomeChallengeUI::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this, [this] { FollowDate(); });
}

void HomeChallengeUI::OnDisable() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(EventName::TriggerOneSecond, *this);
}

void HomeChallengeUI::FollowDate() {
  // Compares dates first, so the card is rebuilt once at a change of day and not every second.
  if (DailyChallengeManager::Instance().GetNowDate() != m_ShownDate) ShowUI();
}

void HomeChallengeUI::ShowUI() {
  const DailyChallengeManager::Today today = DailyChallengeManager::Instance().GetTodayData();
  m_ShownDate = today.dayData->Date;
  m_DateText->SetText(LanguageController::Instance().GetMonthDateString(today.dayData->Date));
  m_NowStampUI->Show(*today.monthData, StampUI::kOnHomeCard);

  // All three go off first, because a refresh may find the card in another state than before.
  for (Node* state : {m_PlayBtnLockedObj, m_PlayBtnUnlockedObj, m_PlayBtnCompletedObj})
    state->SetActive(false);
  // The lock outranks the day's own state, so a locked card never shows as completed or playable.
  if (!PlayerModule::IsChallengeUnlocked()) {
    m_PlayBtnLockedObj->SetActive(true);
    m_PlayBtnLockedText->SetText(LockProgressText(GameConst::UnlockChallengeCompleteNum));
  } else if (today.dayData->State == DailyDayState::Passed) {
    m_PlayBtnCompletedObj->SetActive(true);
  } else {
    m_PlayBtnUnlockedObj->SetActive(true);
    // A saved game for today turns the label from play to continue.
    const bool hasHistory = LevelManager::Instance().HasDailyHistory(*today.dayData);
    m_PlayBtnUnlockedText->SetText(Translate(hasHistory ? LanguageKey::k_continue : LanguageKey::k_play));
  }
  UpdateModeRedPoint();
}

void HomeChallengeUI::UpdateModeRedPoint() {
  ExtensionMethod::SafeSetActive(m_ModeRedPointObj, PlayerModule::HasModeRedPoint("Daily"));
}

void HomeChallengeUI::OnClickPlayBtn() {
  // A locked button still takes the press and answers with a toast that names the requirement.
  if (!PlayerModule::IsChallengeUnlocked()) return ShowLockToast(GameConst::UnlockChallengeCompleteNum);
  if (const auto action = m_ClickAction) action();
}

}  // namespace sumweave
