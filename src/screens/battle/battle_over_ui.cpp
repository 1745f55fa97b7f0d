/*
 * Runs the result page of a battle as a chain of stages. SetData records level, badge and score
 * before the battle is booked; Show comes afterwards and animates from that record to the season's
 * new state. The stages are entrance, level bar, rank change, new season, win streak and daily
 * task, and a stage with nothing to show passes straight to the next. They share m_Ani, which each
 * animated stage restarts, and the page ignores input until OnDayTaskDoneOver. A stage that fails
 * to call the next one would therefore leave the page locked.
 */
#include "screens/battle/battle_over_ui.h"

#include "common/extension_method.h"
#include "common/extension_method_motix.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_manager.h"
#include "nuvolo/rate/rate_manager.h"
#include "puzzle/game_const.h"
#include "screens/battle/badge_ui_ani.h"
#include "screens/battle/battle_match_dialog.h"
#include "screens/battle/win_streak_item.h"
#include "screens/daily/daily_task_btn.h"
#include "screens/play/rewards/success_title_ui.h"

namespace sumweave {
namespace {

constexpr float kBarFullTime = 0.8f;
// The closing sound starts this long before the bar is full, so the two end closer together.
constexpr float kDoneSoundLead = 0.081f;
constexpr float kMedalChangeTime = Frames(80);
constexpr float kStreakStepTime = 0.2f;
constexpr float kBadgeOnPageScale = 0.8f;
constexpr int kAgainSpend = 1;
constexpr int kTicketIcon = 2;

}  // namespace

void BattleOverUI::OnStart() {
  m_BackBtn->AddListener([this] { OnClickBackBtn(); });
  m_HomeBtn->AddListener([this] { OnClickBackBtn(); });
  m_StartBtn->AddListener([this] { OnClickStartBtn(); });
  m_WinStreakTipBtn->AddListener([] { UIManager::Instance().ShowUI(Panel::WinStreakTip); });
}

void BattleOverUI::OnDisable() {
  // The page can be disabled while the program shuts down, when the event manager may already be
  // gone.
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(EventName::OnDayTaskDoneOver, *this);
}

void BattleOverUI::Init(float titleSpacing) {
  // The filled list marks a page that is already set up. A second call changes nothing, not even
  // the title spacing.
  if (!m_WinStreakList.empty()) return;
  for (int index = 0; index <= WinStreakConfig::GetMaxIndex(); ++index) {
    WinStreakItem& item = BuildWinStreakItem(*m_WinStreakParent);
    item.SetData(index, false);
    // An item's place in the list is its step number, which the streak methods rely on when they
    // index it.
    m_WinStreakList.push_back(&item);
  }
  m_StartHeartImage->SetSprite(AssetManager::Instance().GetHeartSprite(HeartType::Ticket, kTicketIcon))
      .SetNativeSize();
  m_HeartSpendText->SetText(fmt::format("×{}", kAgainSpend));
  m_TitleContent->SetHeight(GameConst::TitleHeight).SetAnchoredPosition({0, -titleSpacing / 2});
}

// Must run before the result changes the season. Called later, old and new values would be equal
// and the bar would have nothing to play.
void BattleOverUI::SetData(const std::shared_ptr<BattleSeasonData>& seasonData) {
  m_SeasonData = seasonData;
  m_OldLevel = seasonData->Level();
  m_OldBadgeConfig = &seasonData->NowBadgeConfig();
  m_OldScore = seasonData->Score();
  m_BadgeUIAni->Show(m_OldLevel, m_OldBadgeConfig->ID, kBadgeOnPageScale, false);
  m_TargetLevelText->SetText(std::to_string(m_OldLevel + 1));
  ShowProgress(m_OldScore, m_OldBadgeConfig->LevelUpScore);
  Hide();
}

void BattleOverUI::ShowProgress(int score, int levelUpScore) {
  m_LevelProgressSlider->SetMaxValue(static_cast<float>(levelUpScore));
  m_LevelProgressSlider->SetValue(static_cast<float>(score));
  ExtensionMethod::ShowProgress(*m_LevelProgressText, score, levelUpScore);
}

void BattleOverUI::Hide() {
  // Stops a chain still running from the last battle, whose completion would otherwise start the
  // next stage on a hidden page.
  m_Ani.Kill();
  GetNode().SetActive(false);
  m_DailyTaskBtn->HideUI();
}

void BattleOverUI::Show(bool isSuccess) {
  GetNode().SetActive(true);
  m_IsSuccess = isSuccess;
  const WinLostNum counts = m_SeasonData->AllRecord().GetWinLostNum();
  m_WinNumText->SetText(std::to_string(counts.winNum));
  m_LostNumText->SetText(std::to_string(counts.lostNum));
  // After a loss the broken streak is in LastWinStreakLevel. A streak of 0 is not worth an offer.
  m_IsShowKeepWS = !isSuccess && m_SeasonData->LastWinStreakLevel() > 0;
  m_SuccessTitleUI->ShowBattleUI(isSuccess);
  m_DayTaskData = DailyTaskManager::Instance().GetNowData();
  m_HasNewTaskDone = m_DayTaskData && m_DayTaskData->IsNewDone();
  // The button starts from the earlier state; a task finished by this battle is shown later, in
  // PlayDailyTaskAni.
  m_DailyTaskBtn->ShowUI(m_DayTaskData && m_DayTaskData->IsLastDone);
  m_DailyTaskBtn->PlayIdleAni();

  UpdateWinStreakUI();

  // OnDayTaskDoneOver turns input back on at the end of the chain.
  GetNode().SetAlpha(1).SetInteractable(false);
  m_TitleContent->SetAlpha(0);
  m_LevelProgressRect->SetActive(true).SetAlpha(0);
  m_MessageRect->SetScale(0.6f).SetAlpha(0);
  m_WinStreakRect->SetActive(true).SetAlpha(0);
  m_StartBtnCG->SetAlpha(0);
  m_HomeBtnCG->SetAlpha(0);
  for (Node* node : {m_StartBGRect, m_StartTextRect, m_HomeRect}) node->SetScale(0.5f);
  PlayOverAni();
}

void BattleOverUI::PlayOverAni() {
  // The inserts overlap. Among the tweens built here the title's fade is the last to end, at frame
  // 53.
  m_Ani.Restart(*this)
      .Insert(0, SceneController::Instance().ShowSuccessUI(true, Frames(7)))
      .Insert(Frames(20), TweenScale(*m_MessageRect, 1, Frames(12)))
      .Insert(Frames(20), TweenAlpha(*m_MessageRect, 1, Frames(12)))
      .Insert(Frames(20), m_BadgeUIAni->PlayShowAni(Frames(12)))
      .Insert(Frames(20), TweenAlpha(*m_LevelProgressRect, 1, Frames(12)))
      .Insert(Frames(20), TweenAlpha(*m_WinStreakRect, 1, Frames(12)))
      .Insert(Frames(28), PlayBtnAni(*m_StartBtnCG, *m_StartBGRect, *m_StartTextRect))
      .Insert(Frames(31), TweenScale(*m_HomeRect, 0.9f, Frames(10)))
      .Insert(Frames(31), TweenAlpha(*m_HomeBtnCG, 1, Frames(10)))
      .Insert(Frames(41), TweenScale(*m_HomeRect, 1, Frames(10)))
      .Insert(Frames(40), TweenAlpha(*m_TitleContent, 1, Frames(13)))
      .OnComplete([this] { PlayProgressAni(); });
}

// Background and label overshoot nothing: both rise to just under full size and then ease to 1,
// the label 3 frames behind. The whole takes 23 frames.
Tween BattleOverUI::PlayBtnAni(Node& group, Node& background, Node& label) {
  group.SetAlpha(0);
  background.SetScale(0.5f);
  label.SetScale(0.5f);
  return Sequence(*this)
      .Insert(0, TweenAlpha(group, 1, Frames(10)))
      .Insert(0, TweenScale(background, 0.93f, Frames(8)))
      .Insert(Frames(8), TweenScale(background, 1, Frames(12)))
      .Insert(Frames(3), TweenScale(label, 0.9f, Frames(8)))
      .Insert(Frames(11), TweenScale(label, 1, Frames(12)));
}

// A full bar takes 0.8 s, a part of one its share; a new badge takes the stage between two bars.
void BattleOverUI::PlayProgressAni() {
  // A loss leaves the bar where SetData put it.
  if (!m_IsSuccess) return PlayRankChangeAni();
  const BattleSeasonData& season = *m_SeasonData;
  float total = 0;
  Sequence& ani = m_Ani.Restart(*this);
  // Each pass adds one bar up to its end. From 60 of 100 on level 3 to 30 of 120 on level 4, the
  // first leg takes 40 * 0.8 / 100 = 0.32 s and the last, added after the loop, 30 * 0.8 / 120 =
  // 0.2 s.
  while (m_OldLevel < season.Level()) {
    const int levelUpScore = m_OldBadgeConfig->LevelUpScore;
    const float time =
        static_cast<float>(levelUpScore - m_OldScore) * kBarFullTime / static_cast<float>(levelUpScore);
    ani.Append(TweenValue(*this, static_cast<float>(m_OldScore), static_cast<float>(levelUpScore), time,
                          [this](float value) { m_LevelProgressSlider->SetValue(value); }))
        .Join(ExtensionMethodMotix::DOTextProgress(*m_LevelProgressText, m_OldScore, levelUpScore,
                                                   levelUpScore, time, nullptr));
    total += time;
    const int oldBadge = m_OldBadgeConfig->ID;
    ++m_OldLevel;
    m_OldBadgeConfig = &BadgeConfig::GetLevelConfig(m_OldLevel);
    m_OldScore = 0;
    // The fields run ahead while the sequence is being built, so the callback needs its own copies
    // of the level and badge it belongs to.
    const int level = m_OldLevel;
    const BadgeConfig* badge = m_OldBadgeConfig;
    ani.AppendCallback([this, level, badge] {
      m_BadgeUIAni->PlayLevelUpAni(level, badge->ID);
      m_TargetLevelText->SetText(std::to_string(level + 1));
      ShowProgress(0, badge->LevelUpScore);
    });
    if (badge->ID != oldBadge) ani.AppendInterval(kMedalChangeTime);
  }
  // Skipped when the new level starts at exactly 0 points.
  if (m_OldScore < season.Score()) {
    const int levelUpScore = m_OldBadgeConfig->LevelUpScore;
    const float time =
        static_cast<float>(season.Score() - m_OldScore) * kBarFullTime / static_cast<float>(levelUpScore);
    ani.Append(TweenValue(*this, static_cast<float>(m_OldScore), static_cast<float>(season.Score()), time,
                          [this](float value) { m_LevelProgressSlider->SetValue(value); }))
        .Join(ExtensionMethodMotix::DOTextProgress(*m_LevelProgressText, m_OldScore, season.Score(),
                                                   levelUpScore, time, nullptr));
    total += time;
    m_OldScore = season.Score();
  }
  ani.InsertCallback(0, [this, total] { PlayProgressSound(total); }).OnComplete([this] {
    PlayRankChangeAni();
  });
}

void BattleOverUI::PlayProgressSound(float totalTime) {
  // A total of 0.52 s loops the sound for 0.439 s and then plays the closing one. With no gain, or
  // a tiny one, the closing sound comes at once.
  if (totalTime <= kDoneSoundLead) return AudioManager::Instance().PlayAudioEffect("progressdone");
  AudioManager::Instance().PlayLoopSound("progress");
  CallAfter(*this, totalTime - kDoneSoundLead, [] {
    AudioManager::Instance().StopAudioEffect("progress");
    AudioManager::Instance().PlayAudioEffect("progressdone");
  });
}

void BattleOverUI::PlayRankChangeAni() {
  const auto change = RankManager::Instance().CanShowRankChange(RankType::Battle, m_IsSuccess);
  // With no change to show, the chain goes on directly; otherwise the panel gets the next stage as
  // its callback.
  if (!change) return OnRankChangeOver();
  UIManager::Instance().ShowUI(Panel::RankChange, {RankType::Battle, change->isRankUp, change->hasRankReward,
                                                   Guard([this] { OnRankChangeOver(); })});
}

void BattleOverUI::OnRankChangeOver() {
  if (!RankManager::Instance().UpdateNewSeason(RankType::Battle)) return PlayWinStreakAni();
  // The false matters: it makes the dialog run the action however it is closed. With true, closing
  // it without Go would end the chain here and leave the page locked.
  UIManager::Instance().ShowUI(Dialog::UnlockBattle, {false, Guard([this] { PlayWinStreakAni(); })});
}

void BattleOverUI::PlayWinStreakAni() {
  if (!m_IsSuccess) return PlayDailyTaskAni();
  const int level = m_SeasonData->WinStreakLevel();
  Sequence& ani = m_Ani.Restart(*this).Insert(0, m_WSLevelUI->PlayLevelUpAni(level));
  // A streak can be longer than the row of steps; past the last step the level display still
  // plays, but there is no item to light.
  if (level <= WinStreakConfig::GetMaxIndex())
    ani.Insert(0, m_WinStreakList[level]->PlayStateAni(true, kStreakStepTime));
  ani.OnComplete([this] { PlayDailyTaskAni(); });
}

void BattleOverUI::PlayDailyTaskAni() {
  if (!m_HasNewTaskDone) return OnDayTaskDoneOver();
  // Registered before the button is told, so the event is caught even if it is raised during that
  // call.
  EventManager::Instance().RegisterEvent(EventName::OnDayTaskDoneOver, *this,
                                         [this] { OnDayTaskDoneOver(); });
  m_DailyTaskBtn->OnDayTaskDone();
}

void BattleOverUI::OnDayTaskDoneOver() {
  // Keeps the listener to one use. On the direct route from PlayDailyTaskAni none was registered
  // in this round.
  EventManager::Instance().RemoveEvent(EventName::OnDayTaskDoneOver, *this);
  GetNode().SetInteractable(true);
  if (m_IsSuccess) return Nuvolo::RateManager::ShowRateReviewFlow(PlayerModule::TotalCompleteNum(), true);
  if (!m_IsShowKeepWS) return;
  // The action runs if the player gives the streak up. Keeping it opens a new match instead, and
  // the steps stay lit.
  UIManager::Instance().ShowUI(Dialog::BattleKeepWinStreak,
                               {m_SeasonData, Guard([this] { PlayLoseWinStreakAni(); })});
}

void BattleOverUI::UpdateWinStreakUI() {
  // A win first shows the streak as it was before: at 3 now, steps 0 to 2 are lit and
  // PlayWinStreakAni adds step 3. A loss shows the streak that was broken.
  const int level = m_IsSuccess ? m_SeasonData->WinStreakLevel() - 1 : m_SeasonData->LastWinStreakLevel();
  m_WSLevelUI->Show(level);
  for (int i = 0; i < static_cast<int>(m_WinStreakList.size()); ++i)
    m_WinStreakList[i]->UpdateState(level >= i);
}

// The steps that the lost streak had lit go dark from the highest.
void BattleOverUI::PlayLoseWinStreakAni() {
  m_WSLevelUI->Show(0);
  Sequence& ani = m_Ani.Restart(*this);
  // Capped at the last step, since a longer streak has no items beyond it. With 3 lost and 0 now,
  // steps 3, 2 and 1 go dark 0.2 s apart, and step 0 stays lit.
  const int highest = std::min(m_SeasonData->LastWinStreakLevel(), WinStreakConfig::GetMaxIndex());
  for (int i = highest; i > m_SeasonData->WinStreakLevel(); --i) {
    ani.AppendInterval(kStreakStepTime).AppendCallback([this, i] {
      m_WinStreakList[i]->PlayStateAni(false, kStreakStepTime);
    });
  }
}

void BattleOverUI::OnClickBackBtn() { EventManager::Instance().TriggerEvent(EventName::BackToHome); }

// Once more, for a ticket.
void BattleOverUI::OnClickStartBtn() { PlayBattleForTicket(*this, EnterCode::kBattleAgain); }

}  // namespace sumweave
