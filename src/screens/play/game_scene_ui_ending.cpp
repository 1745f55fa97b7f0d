// How a level ends. A win goes through the rewards, an ad break and perhaps an offer to the level-complete
// page; a battle fades out to its result; a lost daily challenge offers a revive.

#include "engine/ui/button.h"
#include "game/economy/player_module.h"
#include "game/frame/audio_manager.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "game/publishing/sale_manager.h"
#include "puzzle/appraisal_config.h"
#include "puzzle/game_const.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/play/bars/group_fade.h"
#include "screens/play/bars/message_ui.h"
#include "screens/play/bars/prop_region.h"
#include "screens/play/board/board_region.h"
#include "screens/play/game_scene_ui.h"
#include "screens/play/rewards/appraisal_ui.h"
#include "screens/play/rewards/coin_reward_ui.h"
#include "screens/play/rewards/success_ui.h"

namespace sumweave {
namespace {

// Both delays are in seconds and count from OnSuccessOver, where the confetti starts at once, so
// it is already running when the rewards or the battle's win sound follow.
constexpr float kRewardDelay = 0.2f;
constexpr float kBattleWinDelay = 0.7f;
constexpr float kBattleFadeTime = 0.2f;

}  // namespace

// Closes play for a win and a loss alike. A win is only reported to the LevelManager here, and the
// celebration is left to OnSuccessOver, which BattleEnemyOver calls itself. A loss goes on by
// itself to ShowFailureUI after a delay that belongs to m_Level.
void GameSceneUI::GameOver(bool isSuccess, int result) {
  m_TipInvaildNum = 0;
  m_IsUserPause = false;
  m_ResumeBtn->GetNode().SetActive(false);
  // The time played is booked before the level is reported below as complete or failed.
  StopPlay();
  if (IsBattle()) m_GameBattleUI->OnGameOver(isSuccess);
  if (isSuccess) return LevelManager::Instance().GameComplete(*m_History, result);
  LevelManager::Instance().GameFailure(*m_History, result);
  CallAfter(*m_Level, GameConst::GameFailureDelayTime, Bind(&GameSceneUI::ShowFailureUI));
}

void GameSceneUI::BattleEnemyOver(bool isSuccess) {
  m_BoardRegion->EnemyOver(isSuccess);
  // The flag is turned round for the player: an opponent who succeeds makes this a loss, and one
  // who fails makes it a win.
  if (isSuccess) return GameOver(false, GameResult::kOpponentFirst);
  GameOver(true, GameResult::kWon);
  OnSuccessOver();
}

void GameSceneUI::OnSuccessOver() {
  // Switching the node off first makes the activation a real change, even if it is still on from
  // an earlier win.
  m_CompleteParticle->SetActive(false).SetActive(true);
  if (!IsBattle()) {
    CallAfter(*m_Level, kRewardDelay, Bind(&GameSceneUI::ShowRewards));
    return;
  }
  // A battle skips the rewards, the ad break and the level-complete page, and goes straight to its
  // fade.
  CallAfter(*m_Level, kBattleWinDelay, [this] {
    AudioManager::Instance().PlayAudioEffect("win");
    BattleOver();
  });
}

void GameSceneUI::ShowRewards() {
  const bool hasHats = m_GameMode == GameMode::Main && PlayerModule::IsCommonRankUnlocked();
  // Outside the main mode, or before the rank is unlocked, the second figure is 0.
  m_CoinRewardUI->Show(m_History->GetDoneNum(),
                       hasHats ? GameConst::GetDifficultyStep(m_History->LevelType()) : 0);
  // The appraisal drives the flow on: DOComplete runs once its banner has faded out.
  m_AppraisalUI->Show(AppraisalConfig::GetRatio(*m_History, *m_Record), Bind(&GameSceneUI::DOComplete));
}

void GameSceneUI::DOComplete() {
  // The ad may end much later, so the callback is tied to m_Level and cannot act on a level that
  // has since been cleared.
  GameManager::ShowInterAd(Placement::Inter::GameSuccess, m_Level->Guard(Bind(&GameSceneUI::TryShowNoAds)));
}

void GameSceneUI::TryShowNoAds(bool hasAds) {
  // Without an ad there is no offer to make, but both ways end in DoCompleteAni.
  if (!hasAds) return DoCompleteAni();
  SaleManager::Instance().TryPopNoAdSale(m_Level->Guard(Bind(&GameSceneUI::DoCompleteAni)));
}

void GameSceneUI::DoCompleteAni() {
  AudioManager::Instance().PlayAudioEffect("win");
  // The board is cleared at once, beneath a page that carries it away.
  SceneController::Instance().TurnAwayScreen();
  PlayCompleteAni();
  m_SuccessUI->Show(m_GameMode, *m_History, *m_Record);
}

// Clears the screen for the page, all in one frame.
void GameSceneUI::PlayCompleteAni() {
  Sequence(*m_Level)
      .Append(CutOutGroup(*m_TitleContent, 0))
      .Join(CutOutGroup(*m_BannerContent, 0))
      .Join(m_BoardRegion->PlayCompleteAni(0))
      .Join(m_MessageUI->PlayCompleteAni(0))
      .Join(m_PropRegion->PlayCompleteAni(0));
}

void GameSceneUI::BattleOver() {
  // The joined fades run beside the first, so all six take the same 0.2 seconds, and the result
  // appears once they are over.
  Sequence(*m_Level)
      .Append(FadeOutGroup(*m_TitleContent, kBattleFadeTime))
      .Join(FadeOutGroup(*m_BannerContent, kBattleFadeTime))
      .Join(m_BoardRegion->PlayOverAni(kBattleFadeTime))
      .Join(m_MessageUI->PlayOverAni(kBattleFadeTime))
      .Join(m_PropRegion->PlayOverAni(kBattleFadeTime))
      .Join(m_GameBattleUI->PlayOverAni(kBattleFadeTime))
      .OnComplete([this] { m_GameBattleUI->ShowResultUI(); });
}

void GameSceneUI::ShowFailureUI() {
  AudioManager::Instance().PlayAudioEffect("lose");
  if (IsBattle()) return BattleOver();
  const std::function<void(bool)> revive = m_Level->Guard(Bind(&GameSceneUI::DailyRevive));
  UIManager::Instance().ShowUI(Dialog::DailyFailure, {revive});
}

// Takes back what GameOver did: the banner and the tip timer return, and the board leaves its
// failure state. UpdateHealthUI has to come last, because it reads the lives again and would end
// the game a second time if the revive had not yet been granted.
void GameSceneUI::DailyRevive(bool isVideo) {
  ShowBanner();
  StartTipTimer();
  LevelManager::Instance().DailyRevive(isVideo);
  m_BoardRegion->SetFailureState(false);
  UpdateHealthUI();
}

}  // namespace sumweave
