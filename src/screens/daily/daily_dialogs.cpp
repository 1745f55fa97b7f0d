/*
 * Runs four daily-challenge popups: the notice that the mode is open, the question before leaving
 * a level, the choice after losing one, and a spinner that shuts itself. Buttons are wired in
 * OnCreate, while OnShow reads the caller's parameters afresh each time. Outcomes go back through
 * a stored callback, an event or a direct call to restart the level.
 */
#include "screens/daily/daily_dialogs.h"

#include "common/event_manager.h"
#include "common/event_name.h"
#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "puzzle/game_const.h"
#include "screens/daily/stamp_ui.h"

namespace sumweave {
namespace {

// Trophies of months that show the range of the collection.
constexpr struct { int year, month; } kSampleCups[] = {{2025, 4}, {2024, 1}, {2025, 3}};

}  // namespace

void UnlockDailyDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_StartBtn->AddListener([this] { OnClickStartBtn(); });
}

void UnlockDailyDialog::OnShow(const BoxedList& param) {
  // Both fields are reset first, so a show without parameters cannot run the callback of an
  // earlier one. The flag and the callback are read together, from a list of two or more.
  m_CloseAction = nullptr;
  m_IsOKAction = false;
  if (param.size() > 1) {
    m_IsOKAction = param.Get<bool>(0).value_or(false);
    m_CloseAction = param.GetAction(1);
  }
  // The same index reads both arrays, so kSampleCups needs an entry for each stamp: stamp 0 shows
  // April 2025.
  for (size_t i = 0; i < m_StampUIs.size(); ++i) {
    m_StampUIs[i]->Show(kSampleCups[i].year, kSampleCups[i].month, true, StampUI::kInUnlockDialog);
  }
  m_MessageText->SetText(LanguageController::Instance().GetModeUnlockMessage(GameMode::Daily));
}

void UnlockDailyDialog::OnClickStartBtn() {
  CloseSelf();
  if (m_IsOKAction) CallOnce(m_CloseAction);
}

void UnlockDailyDialog::OnCloseOver() {
  if (!m_IsOKAction) CallOnce(m_CloseAction);
}

void DailyExitDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_CancelBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] {
    CloseSelf();
    EventManager::Instance().TriggerEvent(EventName::BackToHome);
  });
}

void DailyFailureDialog::OnCreate() {
  m_CoinReviveBtn->AddListener([this] { OnClickCoinReviveBtn(); });
  m_VideoReviveBtn->AddListener([this] { OnClickVideoReviveBtn(); });
  m_RestartBtn->AddListener([this] { OnClickRestartBtn(); });
}

void DailyFailureDialog::OnShow(const BoxedList& param) {
  // Without a callback the function is empty, and DoRevive then just closes the dialog.
  m_ReviveAction = param.Get<std::function<void(bool)>>(0).value_or(nullptr);
  m_CoinReviveText->SetText(std::to_string(GameConst::ReviveCoinNum));
}

// Short of coins, the player is offered some and can come back to revive.
void DailyFailureDialog::OnClickCoinReviveBtn() {
  ConsumableManager& wallet = ConsumableManager::Instance();
  if (wallet.GetCurrencyNum(CurrencyType::Coin) >= GameConst::ReviveCoinNum) {
    wallet.UseCurrency(CurrencyType::Coin, GameConst::ReviveCoinNum, CoinSpend::kRevive);
    DoRevive(false);
  } else {
    UIManager::Instance().ShowUI(Dialog::VideoCoin, {CoinFrom::kReviveOfferVideo});
  }
}

void DailyFailureDialog::OnClickVideoReviveBtn() {
  RewardCenter::ShowRewardedAd(Placement::Rewarded::DailyRevive,
                               Guard([this](const RewardData&) { DoRevive(true); }), 0, false);
}

void DailyFailureDialog::DoRevive(bool isVideo) {
  // The first revive wins: once the dialog is closing, a video that pays late does not run the
  // callback again.
  if (IsClosing()) return;
  CloseSelf();
  if (m_ReviveAction) m_ReviveAction(isVideo);
}

void DailyFailureDialog::OnClickRestartBtn() {
  CloseSelf();
  GameManager::ShowInterAd(Placement::Inter::GameRetry);
  PlayerModule::Instance().RestartLevel(EnterCode::kDailyRetry);
}

// A video that pays after the dialog has gone revives nothing.
void DailyFailureDialog::OnClose(Sequence* sequence) {
  UIBase::OnClose(sequence);
  RewardCenter::ClearRewardedHandler();
}

void LoadingPanel::OnShow(const BoxedList& /*param*/) {
  // Each loop is a full turn back from the current angle, so it ends where it began and the seam
  // does not show.
  m_TurnAni.Restart(*this)
      .Append(TweenRotation(*m_LoadingRect, m_LoadingRect->Rotation() - 360, kTurnTime).SetEase(Ease::Linear))
      .SetLoops(Tween::kForever);
  // Showing the panel again drops the old timer, so the delay counts from the latest show.
  m_CloseDelay.Stop();
  m_CloseDelay = ExtensionMethod::DelayInvoke(
      *this, [this] { CloseSelf(); }, kCloseDelay);
}

void LoadingPanel::OnClose(Sequence* sequence) {
  m_CloseDelay.Stop();
  UIBase::OnClose(sequence);
}

void LoadingPanel::OnCloseOver() {
  // The spin ends here and not in OnClose, so the spinner keeps turning while the panel goes away.
  m_TurnAni.Kill();
  UIBase::OnCloseOver();
}

}  // namespace sumweave
