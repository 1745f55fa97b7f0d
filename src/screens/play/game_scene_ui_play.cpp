// What the game screen does while a level is being played: lives, pauses, tips, the banner and the buttons.

#include <limits>

#include "common/event_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/battle/battle_manager.h"
#include "game/economy/consumable_type.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/frame/audio_manager.h"
#include "game/frame/status_manager.h"
#include "game/frame/time_center.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/inter_config.h"
#include "game/publishing/placement.h"
#include "game/publishing/remote_manager.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/play/bars/message_ui.h"
#include "screens/play/bars/prop_region.h"
#include "screens/play/board/board_region.h"
#include "screens/play/game_scene_ui.h"

namespace sumweave {
namespace {

constexpr float kIdleTipTime = 20;
constexpr int kWrongPutsForTip = 5;
constexpr int kOpenByPlayTime = 1;
constexpr float kQuickSuccessInterval = 0.12f;

}  // namespace

void GameSceneUI::OnUpdate(float) {
  if (!Input::Get().WasPressedThisFrame() || m_BoardRegion->State() != GameState::Start) return;
  StopTipHint();
  StartTipTimer();
}

// A press brings its own frame.
double GameSceneUI::IdleSeconds() const { return std::numeric_limits<double>::infinity(); }

void GameSceneUI::OnPause(bool isPause) {
  if (!IsActive()) return;
  if (isPause) RecordGameTime();
  if (IsBattle()) UpdateBattleTime(!isPause);
  m_HasFocus = !isPause;
  UpdatePauseState();
}

void GameSceneUI::OnStep(float delayTime) {
  if (IsBattle()) m_GameBattleUI->OnMasterStep(delayTime);
}

void GameSceneUI::OnInVaild(float delayTime) {
  TriggerTipHint();
  // The board saved the put before it was known to be a mistake.
  m_History->MakeMistake();
  LevelManager::Instance().SaveHistory();

  if (m_GameMode == GameMode::Main) return;
  // A daily game may be held while a battle is played, and only its own mistakes cost it a life.
  if (m_GameMode == GameMode::Daily) LevelManager::Instance().TriggerInVaild();
  if (IsBattle()) m_GameBattleUI->TriggerInVaild(delayTime);
  if (delayTime <= 0) return UpdateHealthUI();
  CallAfter(*m_Level, delayTime, Bind(&GameSceneUI::UpdateHealthUI));
}

void GameSceneUI::TriggerTipHint() {
  if (++m_TipInvaildNum < kWrongPutsForTip) return;
  m_TipInvaildNum = 0;
  PlayTipHint();
}

void GameSceneUI::UpdateHealthUI() {
  if (m_GameMode == GameMode::Main) return;
  const int lives = IsBattle() ? m_GameBattleUI->GetErrorRemain() : LevelManager::Instance().GetErrorRemain();
  m_MessageUI->UpdateErrorText(lives);
  // The opponent may have ended the battle while the wrong tile was in the air.
  if (lives > 0 || m_BoardRegion->State() == GameState::Over) return;
  m_BoardRegion->SetFailureState(true);
  GameOver(false, GameResult::kOutOfMistakes);
}

void GameSceneUI::SetHasDialog(bool hasDialog) {
  m_HasDialog = hasDialog;
  UpdatePauseState();
}

void GameSceneUI::UpdatePauseState() {
  if (IsBattle()) return;
  const bool isPause = m_IsUserPause || m_HasDialog || !m_HasFocus;
  if (m_BoardRegion->SetPause(isPause)) {
    LevelManager::Instance().GamePause(isPause);
    m_HasDialog ? StopTipHint() : StartTipTimer();
  }
  m_ResumeBtn->GetNode().SetActive(m_BoardRegion->State() == GameState::Pause && !m_HasDialog);
}

// A battle goes on without the player. Its record stays parked, as it has been since the board was set up, so
// that one that is killed counts as lost.
void GameSceneUI::UpdateBattleTime(bool focus) {
  const std::optional<DateTime> leftAt = std::exchange(m_LastLoseFocusTime, std::nullopt);
  if (m_BoardRegion->State() == GameState::Over) return;
  const DateTime now = TimeCenter::Instance().GetNowTime(true);
  if (!focus) {
    m_LastLoseFocusTime = now;
    BattleManager::Instance().GamePause(m_Record);
  } else if (leftAt) {
    m_GameBattleUI->Recover(static_cast<float>((now - *leftAt).TotalSeconds()));
  }
}

void GameSceneUI::StartTipTimer() {
  m_TipTimer->SetTimer(kIdleTipTime, Bind(&GameSceneUI::PlayTipHint));
  m_TipTimer->Play();
}

void GameSceneUI::PlayTipHint() {
  m_TipTimer->Stop();
  m_PropRegion->PlayTipHint();
}

void GameSceneUI::StopTipHint() {
  m_TipTimer->Stop();
  m_PropRegion->StopTipHint();
}

// Where ads begin after so much play, the banner is asked for again once that has been played.
void GameSceneUI::ShowBanner() {
  if (GameManager::IsBannerAvailable()) return GameManager::ShowBanner(true);
  if (InterConfig::Instance().OpenType != kOpenByPlayTime) return;
  const float remainTime = static_cast<float>(RemoteManager::IsBannerAvailable()) - PlayerModule::GameTime();
  if (remainTime <= 0) return;
  m_BannerTimer->SetTimer(remainTime, [this] {
    RecordGameTime();
    // A frame later, as rounding may leave a remainder that the timer would otherwise count down for ever.
    CallAfter(*m_Level, 0, Bind(&GameSceneUI::ShowBanner));
  });
  m_BannerTimer->Play();
}

void GameSceneUI::InitGameTime(bool isForce) {
  if (isForce || m_LastTime <= 0) m_LastTime = Engine::Get().Time();
}

void GameSceneUI::RecordGameTime() {
  const double now = Engine::Get().Time();
  PlayerModule::RecordGameTime(static_cast<float>(now - std::exchange(m_LastTime, now)));
}

void GameSceneUI::StopPlay() {
  RecordGameTime();
  m_BannerTimer->Stop();
  GameManager::ShowBanner(false);
  StopTipHint();
}

Action GameSceneUI::WhenOperable(Action handler) {
  return [this, handler = std::move(handler)] {
    if (m_BoardRegion->CheckCanOperate()) handler();
  };
}

void GameSceneUI::OnClickBackBtn() {
  if (m_GameMode == GameMode::Main) return EventManager::Instance().TriggerEvent(EventName::BackToHome);
  UIManager::Instance().ShowUI(IsBattle() ? Dialog::BattleExit : Dialog::DailyExit);
}

void GameSceneUI::OnClickRestartBtn() {
  if (m_History->HasUsedNum()) GameManager::ShowInterAd(Placement::Inter::GameRestart);
  PlayerModule::Instance().RestartLevel(EnterCode::kRestart);
}

void GameSceneUI::OnClickTimerBtn() {
  m_IsUserPause = true;
  UpdatePauseState();
}

void GameSceneUI::OnClickResumeBtn() {
  AudioManager::Instance().PlayClickSound();
  m_IsUserPause = false;
  UpdatePauseState();
}

void GameSceneUI::OnClickFreeCoinsBtn() {
  const auto flyIn = [this](const RewardData& reward) {
    EventManager::Instance().TriggerEvent(
        EventName::PlayAddCurrencyAni, {CurrencyType::Coin, reward.Num, m_PropRegion->GetFreeCoinsBtnPos()});
  };
  RewardCenter::ShowRewardedAd(Placement::Rewarded::Coin, Guard(flyIn), CoinFrom::kGameVideo, false);
}

bool GameSceneUI::CanUseHintProp() const { return m_BoardRegion->CheckCanOperate() && m_History->CanHint(); }

void GameSceneUI::OnClickQuickSuccessBtn() {
  if (StatusManager::IsTestMode() && m_BoardRegion->State() == GameState::Start)
    RunRoutine(*m_Level, DOQuickSuccess());
}

Routine GameSceneUI::DOQuickSuccess() {
  m_QuickSuccessMaskObj->SetActive(true);
  while (m_BoardRegion->State() != GameState::Over && m_History->CanHint()) {
    m_BoardRegion->Hint();
    co_await WaitForSeconds{kQuickSuccessInterval};
  }
  m_QuickSuccessMaskObj->SetActive(false);
}

}  // namespace sumweave
