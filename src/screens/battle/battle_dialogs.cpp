/*
 * Drives three battle dialogs: leaving a running battle, rescuing a broken win streak, and telling
 * the player that battles are open. OnCreate wires the buttons and OnShow reads the parameters, so
 * each click works on what the latest OnShow stored. The outcome then travels on as an event, as
 * the caller's action or as the next dialog.
 */
#include "screens/battle/battle_dialogs.h"

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/battle_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/economy/source_code.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "screens/battle/win_streak_item.h"

namespace sumweave {
namespace {

// Steps 0 and 1 go under the left parent, the rest under the right one.
constexpr int kLeftSteps = 2;
constexpr int kCoinIcon = 2;

}  // namespace

void BattleExitDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_CancelBtn->AddListener([this] { CloseSelf(); });
  m_ConfirmBtn->AddListener([this] { OnClickConfirmBtn(); });
}

void BattleExitDialog::OnShow(const BoxedList&) {
  const int streak = BattleManager::Instance().NowSeasonData()->WinStreakLevel();
  for (int index = 0; index <= WinStreakConfig::GetMaxIndex(); ++index) {
    BuildWinStreakItem(index < kLeftSteps ? *m_LeftParent : *m_RightParent).SetData(index, streak >= index);
  }
}

// The opponent stops at once: nothing it does under the ad may end the battle before it is booked as left.
void BattleExitDialog::OnClickConfirmBtn() {
  EventManager::Instance().TriggerEvent(EventName::BattleExitConfirm);
  CloseSelf();
  // The dialog has been told to close by the time the ad ends, so the callback captures nothing
  // from it. It ignores its flag too: the way home does not depend on how the ad went.
  GameManager::ShowInterAd(Placement::Inter::BattleExit,
                           [](bool) { EventManager::Instance().TriggerEvent(EventName::BackToHome); });
}

void BattleKeepWinStreakDialog::OnCreate() {
  m_CoinKeepBtn->AddListener([this] { OnClickCoinKeepBtn(); });
  m_VideoKeepBtn->AddListener([this] { OnClickVideoKeepBtn(); });
  m_GiveUpBtn->AddListener([this] { OnClickGiveUpBtn(); });
}

void BattleKeepWinStreakDialog::OnShow(const BoxedList& param) {
  m_SeasonData = param.Get<std::shared_ptr<BattleSeasonData>>(0).value_or(nullptr);
  m_GiveUpAction = param.GetAction(1);
  // Without a season there is no price or streak to show, and KeepWinStreak would dereference
  // null.
  if (!m_SeasonData) return CloseSelf();
  const int lost = m_SeasonData->LastWinStreakLevel();
  m_NowWinStreakConfig = &WinStreakConfig::GetConfig(lost);
  for (int index = 0; index <= WinStreakConfig::GetMaxIndex(); ++index)
    BuildWinStreakItem(*m_WinStreakParent).SetData(index, lost >= index);
  m_CurrencyImage->SetSprite(AssetManager::Instance().GetCurrencySprite(CurrencyType::Coin, kCoinIcon))
      .SetNativeSize();
  m_CurrencyNumText->SetText(std::to_string(m_NowWinStreakConfig->KeepSpend));
  m_VideoKeepBtn->GetNode().SetActive(m_NowWinStreakConfig->CanVideoKeep);
}

void BattleKeepWinStreakDialog::OnClose(Sequence*) { RewardCenter::ClearRewardedHandler(); }

void BattleKeepWinStreakDialog::OnClickCoinKeepBtn() {
  auto& wallet = ConsumableManager::Instance();
  const int price = m_NowWinStreakConfig->KeepSpend;
  // A shortage opens the coin offer and leaves this dialog up, so the player can press again
  // afterwards. A balance equal to the price is enough.
  if (wallet.GetCurrencyNum(CurrencyType::Coin) < price) {
    return UIManager::Instance().ShowUI(Dialog::VideoCoin, {CoinFrom::kKeepWinStreakOfferVideo});
  }
  if (wallet.UseCurrency(CurrencyType::Coin, price, CoinSpend::kKeepWinStreak)) KeepWinStreak();
}

void BattleKeepWinStreakDialog::OnClickVideoKeepBtn() {
  RewardCenter::ShowRewardedAd(Placement::Rewarded::BattleKeepWinStreak,
                               Guard([this](const RewardData&) { KeepWinStreak(); }), 0, false);
}

void BattleKeepWinStreakDialog::OnClickGiveUpBtn() {
  CloseSelf();
  CallOnce(m_GiveUpAction);
}

void BattleKeepWinStreakDialog::KeepWinStreak() {
  BattleManager::Instance().KeepWinStreak(*m_SeasonData);
  CloseSelf();
  AnalyticTools::PKRetry();
  // Opens the match directly and not through PlayBattleForTicket, so the retry takes no ticket
  // here.
  UIManager::Instance().ShowUI(Dialog::BattleMatch, {EnterCode::kBattleKeptStreak});
}

void UnlockBattleDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_GoBtn->AddListener([this] {
    CloseSelf();
    // With m_IsOKAction set, the action runs here and not on a plain close. Otherwise OnCloseOver
    // runs it, whichever button closed the dialog.
    if (m_IsOKAction && m_CloseAction) m_CloseAction();
  });
}

void UnlockBattleDialog::OnShow(const BoxedList& param) {
  m_IsOKAction = false;
  m_CloseAction = nullptr;
  // The test on Get<bool>(0) asks whether a bool was passed, not whether it is true, so {false,
  // action} is accepted. If either part is missing, no action is kept.
  if (param.size() >= 2 && param.Get<bool>(0) && param.GetAction(1)) {
    m_IsOKAction = *param.Get<bool>(0);
    m_CloseAction = param.GetAction(1);
  }
  m_MessageText->SetText(LanguageController::Instance().GetModeUnlockMessage(GameMode::Battle));
}

void UnlockBattleDialog::OnCloseOver() {
  if (!m_IsOKAction && m_CloseAction) m_CloseAction();
}

}  // namespace sumweave
