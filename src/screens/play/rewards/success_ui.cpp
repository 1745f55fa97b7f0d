/*
 * Fills the page at the end of a won game and leads through its stages. Show sets the texts and
 * the start state; then come a rank change and a new season if there are any, the entrance, the
 * progress of the daily tasks and last the request for a rating. The stages are chained by
 * callbacks, and the page takes no input until the entrance is over. The buttons can cut the task
 * stage short, and OnDisable stops whatever is still running.
 */
#include "screens/play/rewards/success_ui.h"

#include "common/event_manager.h"
#include "engine/ui/label.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_manager.h"
#include "nuvolo/rate/rate_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "puzzle/records/level_record.h"
#include "screens/daily/task/complete_daily_task_ui.h"
#include "screens/play/rewards/button_entrance.h"
#include "screens/play/rewards/success_title_ui.h"

namespace sumweave {
namespace {

constexpr Vec2 kMessageAboveTasks{0.5f, 0.73125f};
constexpr Vec2 kMessageAboveLock{0.5f, 0.7f};
constexpr float kFadeTime = Frames(7);
constexpr float kTaskDelay = Frames(22);

void AskForRating() { Nuvolo::RateManager::ShowRateReviewFlow(PlayerModule::TotalCompleteNum(), true); }

}  // namespace

void SuccessUI::Init(float titleSpacing) {
  m_TitleContent->SetSizeDelta({0, GameConst::TitleHeight}).SetAnchoredPosition({0, -titleSpacing / 2});
  m_TaskUI->InitUI();
}

void SuccessUI::OnStart() {
  m_BackBtn->AddListener([this] { OnClickBackBtn(); });
  m_NextBtn->AddListener([this] { OnClickNextBtn(); });
}

void SuccessUI::Hide() { GetNode().SetActive(false); }

void SuccessUI::OnDisable() {
  // Keeps the chained callbacks from acting on a hidden page. The listener goes too, as the page
  // may be left before a reward has arrived.
  m_SuccessAni.Kill();
  m_TaskAni.Kill();
  EventManager::Instance().RemoveEvent(EventName::OnDayTaskDoneOver, *this);
}

void SuccessUI::Show(GameMode gameMode, const History& history, const LevelRecord& record) {
  m_GameMode = gameMode;
  m_ModeType = history.ModeType();
  const auto tasks = DailyTaskManager::Instance().GetNowData();
  // Stored because the later stages depend on it: it locks the buttons and decides what ends the
  // task stage. Without task data it is false.
  m_HasNewTaskDone = tasks && tasks->IsNewDone();

  const Vec2 anchor = PlayerModule::IsDailyTaskUnlocked() ? kMessageAboveTasks : kMessageAboveLock;
  m_MessageRect->SetAnchors(anchor, anchor).SetAnchoredPosition({});
  m_TimerText->SetText(GameConst::ToTimeStr(record.UseTime, false));
  m_LevelTypeText->SetText(LanguageController::Instance().GetLevelTypeText(history.LevelType()));
  m_NextText->SetText(gameMode == GameMode::Daily
                          ? Translate(LanguageKey::k_daily_challenge)
                          : Translate(LanguageKey::k_level, std::int64_t{history.Level()} + 1));
  // Must come before DoSuccessAni, since PlaySuccessAni gives up on an inactive page.
  GetNode().SetActive(true);
  m_TaskUI->ShowUI(tasks);
  DoSuccessAni();
}

void SuccessUI::DoSuccessAni() {
  // The start state is set before a rank panel opens, so the page behind it is still blank. Input
  // stays off until PlayTaskProgressAni.
  GetNode().SetAlpha(1).SetInteractable(false);
  m_TitleContent->SetAlpha(0);
  m_SuccessTitleUI->OnStartAni(true);
  m_ConfettiObj->SetActive(false);
  m_MidCG->SetAlpha(0);
  ResetBtnAni(m_NextBtn->GetNode(), *m_NextBGRect, *m_NextTextRect);
  SceneController::Instance().ShowSuccessUI(true, kFadeTime);

  // Only the main mode asks for a rank change; otherwise the entrance plays at once.
  const auto change = m_GameMode == GameMode::Main
                          ? RankManager::Instance().CanShowRankChange(RankType::DoctoralHat, true)
                          : std::nullopt;
  if (!change) return PlaySuccessAni();
  UIManager::Instance().ShowUI(Panel::RankChange,
                               {RankType::DoctoralHat, change->isRankUp, change->hasRankReward,
                                Guard([this] { OnRankChangeOver(); })});
}

void SuccessUI::OnRankChangeOver() {
  // Both ways lead to PlaySuccessAni, directly or once the new season's dialog calls back.
  if (!RankManager::Instance().UpdateNewSeason(RankType::DoctoralHat)) return PlaySuccessAni();
  UIManager::Instance().ShowUI(Dialog::BrainStart, {false, Guard([this] { PlaySuccessAni(); })});
}

void SuccessUI::PlaySuccessAni() {
  // The page may have been hidden while a panel or dialog was open.
  if (!IsActiveAndEnabled()) return;
  m_ConfettiObj->SetActive(true);
  // The parts overlap: the banner runs from frame 3 to 20, the middle from 10 to 30 and the button
  // from 15 to 33. The task stage starts after frame 33.
  m_SuccessAni.Restart(*this)
      .Insert(0, TweenAlpha(*m_TitleContent, 1, kFadeTime))
      .Insert(Frames(3), m_SuccessTitleUI->PlayAni())
      .Insert(Frames(10), TweenAlpha(*m_MidCG, 1, Frames(20)))
      .Insert(Frames(15), PlayBtnAni(m_NextBtn->GetNode(), *m_NextBGRect, *m_NextTextRect))
      .OnComplete([this] { PlayTaskProgressAni(); });
}

// A game that completes the day's tasks can't be hurried past its reward.
void SuccessUI::PlayTaskProgressAni() {
  GetNode().SetInteractable(!m_HasNewTaskDone);
  m_TaskAni.Restart(*this).AppendInterval(kTaskDelay).Append(m_TaskUI->PlayTaskAni()).OnComplete([this] {
    // Without a newly completed set of tasks there is no reward to wait for, so the rating request
    // follows directly. Otherwise it waits for the event that FlyPropAni raises when a prop lands.
    if (!m_HasNewTaskDone) return OnDayTaskDoneOver();
    GetNode().SetInteractable(true);
    EventManager::Instance().RegisterEvent(EventName::OnDayTaskDoneOver, *this,
                                           &SuccessUI::OnDayTaskDoneOver);
  });
}

void SuccessUI::OnDayTaskDoneOver() {
  // Stops listening first, so that a second arrival doesn't ask for a rating again.
  EventManager::Instance().RemoveEvent(EventName::OnDayTaskDoneOver, *this);
  AskForRating();
}

// Tells whether skipping the animation brought up the rate prompt, which then takes the place of the tap.
bool SuccessUI::JumpTaskAni() {
  if (!m_TaskAni.IsActive()) return false;
  // Cutting the sequence short means finishing its work by hand: the tasks are brought up to date
  // and the rating is requested here.
  m_TaskAni.Kill();
  m_TaskUI->UpdateShow();
  AskForRating();
  const UIBase* newest = UIManager::Instance().GetLastOpenUI();
  // There may be no open UI at all, hence the null check. Any other UI on top lets the tap go
  // through.
  return newest && newest->PanelPath() == UIPath::GetPath(Dialog::Rate);
}

void SuccessUI::OnClickBackBtn() {
  if (!JumpTaskAni()) BackToHome();
}

void SuccessUI::OnClickNextBtn() {
  // If the rating prompt has just opened, this tap does nothing more, and the player has to tap
  // again to go on.
  if (JumpTaskAni()) return;
  // A daily game leads home, and a main game goes on to a level of the same mode type. For other
  // modes the button does nothing.
  if (m_GameMode == GameMode::Daily) BackToHome();
  if (m_GameMode == GameMode::Main) PlayerModule::Instance().EnterLevel(m_ModeType, EnterCode::kNextLevel);
}

void SuccessUI::BackToHome() {
  // Set before the event, so that whoever handles it already finds the daily tab chosen.
  if (m_GameMode == GameMode::Daily) PlayerModule::Instance().SetHomeType(HomeBarType::Daily);
  EventManager::Instance().TriggerEvent(EventName::BackToHome);
}

}  // namespace sumweave
