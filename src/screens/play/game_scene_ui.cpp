/*
 * Runs the play screen: it wires the bars, the board and the battle view together, and loads,
 * starts, restarts and leaves a level. InitUI connects the callbacks once. ShowUI then registers
 * the events, reads the mode and calls SetData, which takes the held game from LevelManager and
 * passes it to the regions. Play itself begins with GameStart, after the opening or after a
 * battle's countdown. ClearLevel undoes SetData and runs before each load and on hiding.
 */
#include "screens/play/game_scene_ui.h"

#include "common/event_manager.h"
#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_day_data.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/game_layout.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/status_manager.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/game_define.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "puzzle/game_const.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/offers/currency_num_ui.h"
#include "screens/play/bars/message_ui.h"
#include "screens/play/bars/prop_region.h"
#include "screens/play/board/board_region.h"
#include "screens/play/rewards/appraisal_ui.h"
#include "screens/play/rewards/coin_reward_ui.h"
#include "screens/play/rewards/success_ui.h"

namespace sumweave {

void GameSceneUI::InitUI() {
  const GameLayout layout = GameLayout::ForScreen();
  AdapterUI(layout);
  m_BackBtn->AddListener(WhenOperable(Bind(&GameSceneUI::OnClickBackBtn)));
  m_RestartBtn->AddListener(WhenOperable(Bind(&GameSceneUI::OnClickRestartBtn)));
  m_QuickSuccessBtn->AddListener(Bind(&GameSceneUI::OnClickQuickSuccessBtn));
  m_ResumeBtn->clicked.Connect(*this, Bind(&GameSceneUI::OnClickResumeBtn));
  m_MessageUI->Init(WhenOperable(Bind(&GameSceneUI::OnClickTimerBtn)));
  // Sort, undo and free coins are wrapped in WhenOperable, while the hint has a check of its own,
  // CanUseHintProp.
  m_PropRegion->Init({.sort = WhenOperable([this] { m_BoardRegion->SortNum(); }),
                      .undo = WhenOperable([this] { m_BoardRegion->Undo(); }),
                      .freeCoins = WhenOperable(Bind(&GameSceneUI::OnClickFreeCoinsBtn)),
                      .checkHint = Bind(&GameSceneUI::CanUseHintProp),
                      .hint = [this] { m_BoardRegion->Hint(); }});
  m_BoardRegion->Init(layout.RemainHeight(), {.step = Bind(&GameSceneUI::OnStep),
                                              .vaild = [this] { m_TipInvaildNum = 0; },
                                              .invaild = Bind(&GameSceneUI::OnInVaild),
                                              .success = [this] { GameOver(true, GameResult::kWon); },
                                              .successOver = Bind(&GameSceneUI::OnSuccessOver)});
  m_SuccessUI->Init(layout.titleSpacing);
  // A battle calls GameStart through this callback, which is why OnShowOver leaves battles out.
  m_GameBattleUI->Init(layout.titleSpacing, Bind(&GameSceneUI::GameStart),
                       Bind(&GameSceneUI::BattleEnemyOver));
  m_TipTimer = &ExtensionMethod::CreateTimer(GetNode());
  m_BannerTimer = &ExtensionMethod::CreateTimer(GetNode());
  SetUpdating(true);
}

void GameSceneUI::AdapterUI(const GameLayout& layout) {
  using namespace GameConst;
  // The title is centred in its spacing: with a titleSpacing of 40 it sits 20 lower.
  m_TitleContent->SetHeight(TitleHeight).SetAnchoredPosition({0, -layout.titleSpacing / 2});
  m_BoardContent->SetAnchoredPosition({0, -layout.BoardTop()});
  m_ResumeContent->SetAnchoredPosition({0, -layout.BoardTop()});
  m_NumContent->SetAnchoredPosition({0, layout.TrayBottom()});
  // The props stand above the banner with half of their spacing below them.
  m_PropContent->SetHeight(PropRegionHeight).SetAnchoredPosition({0, BannerHeight + layout.propSpacing / 2});
  m_BannerContent->SetHeight(BannerHeight).SetAnchoredPosition({});
  // The mask also covers the unsafe strip at the bottom of the screen, which the banner itself
  // leaves free.
  m_BannerMaskRect->SetHeight(BannerHeight + layout.unsafeBottom);
}

void GameSceneUI::ShowUI() {
  auto& events = EventManager::Instance();
  events.RegisterEvent(EventName::BackToHome, *this, &GameSceneUI::BackToHome);
  events.RegisterEvent(EventName::GameRestart, *this, &GameSceneUI::GameRestart);
  events.RegisterEvent(EventName::UI_EVENT_EXIST_SHOW_DIALOG, *this, [this] { SetHasDialog(true); });
  events.RegisterEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG, *this, [this] { SetHasDialog(false); });

  // The mode is read before the regions are told of it and before SetData, whose title depends on
  // it.
  m_GameMode = PlayerModule::Instance().CurrentMode();
  InitGameTime(true);
  m_MessageUI->UpdateGameMode(m_GameMode);
  m_BoardRegion->UpdateGameMode(m_GameMode);
  m_PropRegion->UpdateGameMode(m_GameMode);
  m_RestartBtn->GetNode().SetActive(!IsBattle());
  m_CurrencyNumUI->SetActive(!IsBattle());
  SceneUIBase::ShowUI();
  // A failed load is already on its way home, so no ad is shown then.
  if (SetData()) ShowGameStartInter();
}

void GameSceneUI::OnShowOver() {
  // A battle starts when its countdown ends.
  if (!IsBattle()) GameStart();
}

void GameSceneUI::HideUI() {
  // These are the four events that ShowUI registers. Keep both lists alike, or a hidden screen
  // goes on reacting.
  for (const auto name : {EventName::BackToHome, EventName::GameRestart,
                          EventName::UI_EVENT_EXIST_SHOW_DIALOG, EventName::UI_EVENT_CLOSE_ALL_DIALOG}) {
    EventManager::Instance().RemoveEvent(name, *this);
  }
  SceneUIBase::HideUI();
  ClearLevel();
  RewardCenter::ClearRewardedHandler();
}

void GameSceneUI::Destroy() {
  HideUI();
  SceneUIBase::Destroy();
}

bool GameSceneUI::SetData() {
  // The old level goes first, so a failed load leaves an empty screen rather than the last board.
  ClearLevel();
  const HeldGame game = LevelManager::Instance().GetNowHistory();
  // With no held game, play stops, a toast tells the player, and the screen returns home. The
  // false result keeps callers from starting a level without a history.
  if (!game) {
    StopPlay();
    UIManager::Instance().ShowToast(Translate("k_level_missing"));
    PlayerModule::Instance().EnterHome(PlayerModule::Instance().HomeType());
    return false;
  }
  m_History = game.history;
  m_Record = game.record;
  // A fresh owner for whatever lives as long as the level; ClearLevel resets it.
  m_Level.emplace();
  m_TipInvaildNum = 0;

  ShowBanner();
  UpdateTitleUI();
  m_BannerContent->SetAlpha(1);
  m_MessageUI->SetData(*m_History, *m_Record);
  m_BoardRegion->SetData(m_History);
  m_PropRegion->SetData();
  if (IsBattle()) {
    m_GameBattleUI->SetData(m_History);
    // The battle waits here until its countdown has ended and GameStart runs.
    BattleManager::Instance().GamePause(m_Record);
  }
  return true;
}

void GameSceneUI::UpdateTitleUI() {
  m_TitleContent->SetAlpha(1).SetInteractable(true);
  // ClearLevel has emptied the title, so a mode that matches neither case shows none.
  if (m_GameMode == GameMode::Main) m_TitleText->SetText(Translate(LanguageKey::k_level, m_History->Level()));
  if (const auto& day = PlayerModule::Instance().NowDayData(); day && m_GameMode == GameMode::Daily) {
    m_TitleText->SetText(LanguageController::Instance().GetMonthDateString(day->Date));
  }
  m_ZCheatObj->SetActive(StatusManager::IsTestMode() && StatusManager::IsShowLevelConfig());
  m_ZLevelDataText->SetText(
      fmt::format("Level: {}-{}-{}", m_History->ModeType(), m_History->Level(), m_History->LevelType()));
}

void GameSceneUI::ClearLevel() {
  m_Level.reset();
  m_TitleText->SetText("");
  m_ResumeBtn->GetNode().SetActive(false);
  m_QuickSuccessMaskObj->SetActive(false);
  m_CompleteParticle->SetActive(false);
  SceneController::Instance().ShowSuccessUI(false);
  m_CoinRewardUI->Hide();
  m_AppraisalUI->Hide();
  m_SuccessUI->Hide();
  m_GameBattleUI->Hide();
  // The board returns its views while the history is still held, as the grid keeps a pointer to it
  // until Recycle.
  m_BoardRegion->Recycle();
  m_History = nullptr;
  m_Record = nullptr;
}

// Nobody meets an ad in the first level of a launch, or on coming back to the app.
void GameSceneUI::ShowGameStartInter() {
  auto& define = GameDefine::Instance();
  // Both flags are taken and cleared before the test. Inside the condition, a short circuit could
  // leave the second one set and hold back the ad of a later level.
  const bool isFirstGame = std::exchange(define.IsFirstGameToday, false);
  const bool wasAway = std::exchange(define.HasApplicationPause, false);
  if (!isFirstGame && !wasAway && !IsBattle()) GameManager::ShowInterAd(Placement::Inter::GameStart);
}

void GameSceneUI::GameStart() {
  m_BoardRegion->GameStart();
  m_MessageUI->GameStart();
  // Dialog and pause flags from the last level are dropped, so the new one doesn't start paused.
  InitPauseState();
  StartTipTimer();
  UpdateHealthUI();
}

void GameSceneUI::InitPauseState() {
  m_HasDialog = m_IsUserPause = false;
  m_HasFocus = true;
}

void GameSceneUI::GameRestart() {
  // The time is recorded first, because SetData clears the record of the game that is ending.
  RecordGameTime();
  // A battle isn't started here, as it has to wait for its countdown again.
  if (SetData() && !IsBattle()) GameStart();
  // A restart shows no start ad, so a stay outside the app before it is forgotten here and doesn't
  // spare the next level its ad.
  GameDefine::Instance().HasApplicationPause = false;
}

void GameSceneUI::BackToHome() {
  StopPlay();
  // GameExit needs the history and the board's state, so it comes before the change of scene,
  // which may clear both. It is told whether the game was already over.
  LevelManager::Instance().GameExit(*m_History, m_BoardRegion->State() == GameState::Over);
  PlayerModule::Instance().EnterHome(PlayerModule::Instance().HomeType());
}

}  // namespace sumweave
