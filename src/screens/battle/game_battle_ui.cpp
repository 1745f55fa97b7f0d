/*
 * Runs the race between the player, called master here, and a simulated enemy. SetData resets the
 * counts and prepares the enemy, the PlayBattleEnterAni event brings in both sides and the
 * countdown, and the end of the countdown starts the enemy's steps. Each step waits, may lose a
 * heart on the way, scores one formula and schedules the next. Reaching the last formula or losing
 * the last heart is reported through the enemy-over action, while OnGameOver stores the outcome
 * that the result and battle-over views show later. Recover replays the enemy's steps for time
 * spent away.
 */
#include "screens/battle/game_battle_ui.h"

#include <algorithm>

#include "common/extension_method.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/battle/battle_manager.h"
#include "game/battle/win_rate_config.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/battle/battle_over_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/kit/theme.h"

namespace sumweave {
namespace {

constexpr int kHearts = 3;
constexpr float kFlyTime = Frames(25);
constexpr float kCountdownFade = 0.3f;
constexpr float kLabelGrow = 0.2f;
constexpr float kLabelStay = 1;
constexpr float kLabelStartScale = 0.5f;
constexpr int kCountdownFrom = 3;
constexpr float kSlotScale = 0.52f;
constexpr float kStartTilt = 5;
constexpr float kSlotTilt = 2;
constexpr float kFirstHeart = Frames(13);
constexpr float kHeartStep = Frames(8);
constexpr float kHeartFade = Frames(8);
constexpr float kHeartSettle = 0.2f;
constexpr float kHeartSmallScale = 0.15f;
constexpr float kHeartPopScale = 0.7f;
constexpr float kLeastErrorOffset = 0.1f;

}  // namespace

// Leaves the item inactive with its avatar full size at showPos, the start of the flight;
// PlayFlyAni makes it visible.
void PlayerBattleItem::SetData(const BattlePlayer& player, bool isMaster, int totalFormulaNum, int doneNum,
                               int remainNum, Vec2 showPos) {
  m_Player = player;
  m_IsMaster = isMaster;
  // Set before UpdateDoneNum below, which prints this total beside the count.
  m_TotalFormulaNum = totalFormulaNum;
  GetNode().SetActive(false);
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(player.User->AvatarID));
  InitHeartUI(isMaster);
  UpdateErrorRemain(remainNum);
  m_ProgressSlider->SetMaxValue(static_cast<float>(totalFormulaNum));
  UpdateDoneNum(doneNum);
  m_AvatarRect->SetWorldPosition(showPos);
  m_AvatarRect->SetRotation(isMaster ? kStartTilt : -kStartTilt).SetScale(1);
}

void PlayerBattleItem::InitHeartUI(bool isMaster) {
  for (Image* heart : m_HeartImages) {
    // Tinted with HideColor and shrunk, the hearts wait for DOHeartEnterAni to bring each one in.
    heart->SetSprite(m_HeartSprites[isMaster ? 0 : 1]).SetColor(GameConst::HideColor);
    heart->GetNode().SetScale(kHeartSmallScale);
  }
}

void PlayerBattleItem::UpdateErrorRemain(int remainNum) {
  // Hearts go from the highest index down: with 2 remaining, images 0 and 1 stay and image 2 is
  // switched off. Zero or less hides them all.
  for (int i = 0; i < kHearts; ++i) m_HeartImages[i]->GetNode().SetActive(i < remainNum);
}

void PlayerBattleItem::UpdateDoneNum(int doneNum) {
  m_ProgressSlider->SetValue(static_cast<float>(doneNum));
  ExtensionMethod::ShowProgress(*m_ProgressText, doneNum, m_TotalFormulaNum);
}

// The avatar moves from where SetData put it to the origin of its slot, shrinking and
// straightening on the way. A time of 0 puts it there without a flight, as Recover needs, though
// the hearts keep their own timing.
Tween PlayerBattleItem::PlayFlyAni(float time) {
  Sequence ani(*this);
  ani.AppendCallback([this] { GetNode().SetActive(true); })
      .Append(TweenAnchoredPosition(*m_AvatarRect, {}, time))
      .Join(TweenRotation(*m_AvatarRect, m_IsMaster ? kSlotTilt : -kSlotTilt, time))
      .Join(TweenScale(*m_AvatarRect, kSlotScale, time));
  for (int i = 0; i < kHearts; ++i) {
    // The master's hearts enter in the order 0, 1, 2 and the enemy's in the order 2, 1, 0, so the
    // two sides mirror each other. They start at frames 13, 21 and 29, the last one after a
    // 25-frame flight has landed.
    Image& heart = *m_HeartImages[m_IsMaster ? i : kHearts - 1 - i];
    ani.Insert(kFirstHeart + i * kHeartStep, DOHeartEnterAni(heart));
  }
  return ani;
}

Tween PlayerBattleItem::DOHeartEnterAni(Image& heartImage) {
  // The heart grows to 0.7 while its colour comes in, then settles at full size.
  return Sequence(*this)
      .Append(TweenScale(heartImage.GetNode(), kHeartPopScale, kHeartFade))
      .Join(TweenColor(heartImage, Kit::kWhite, kHeartFade))
      .Append(TweenScale(heartImage.GetNode(), 1, kHeartSettle));
}

void GameBattleUI::Init(float titleSpacing, Action startAction, EnemyOverAction enemyOverAction) {
  m_StartAction = std::move(startAction);
  m_EnemyOverAction = std::move(enemyOverAction);
  // The title moves down by half the spacing: a spacing of 40 puts it at -20.
  m_TitleObj->SetHeight(GameConst::TitleHeight).SetAnchoredPosition({0, -titleSpacing / 2});
  m_BattleOverUI->Init(titleSpacing);
  m_BattleResultUI->Init([this] { OnResultDone(); });
}

void GameBattleUI::Hide() { GetNode().SetActive(false); }

void GameBattleUI::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::PlayBattleEnterAni, *this,
                                         &GameBattleUI::PlayBattleEnterAni);
  EventManager::Instance().RegisterEvent(EventName::BattleExitConfirm, *this, [this] { StopEnemy(); });
}

void GameBattleUI::OnDisable() {
  // A disabled view must not go on scoring for the enemy, so the pending step is dropped before
  // the events are.
  InitEnemyStepAni(false);
  if (!EventManager::CheckInstance()) return;
  EventManager::Instance().RemoveEvent(EventName::PlayBattleEnterAni, *this);
  EventManager::Instance().RemoveEvent(EventName::BattleExitConfirm, *this);
}

// Prepares a new battle but starts nothing: the title stays hidden and the enemy idle until
// PlayBattleEnterAni arrives. The history must not be null, as its lines give the number of
// formulas to complete.
void GameBattleUI::SetData(std::shared_ptr<History> history) {
  m_History = std::move(history);
  m_IsGameOver = m_IsMasterWin = m_HasEntered = false;
  m_TotalFormulaNum = static_cast<int>(m_History->LineDic().size());
  m_MasterErrorRemain = m_EnemyErrorRemain = kHearts;
  m_MasterDoneNum = m_EnemyDoneNum = 0;
  // Makes delayed bar updates from the previous battle stale, so that they cannot write an old
  // count into this one.
  ++m_MasterStepNum;
  const auto& season = BattleManager::Instance().NowSeasonData();
  // The expected winner is drawn up front from the season's level and win streak. It only sets up
  // the enemy's pace; the actual result is the one passed to OnGameOver.
  m_IsExpectMasterWin = WinRateConfig::GetResult(season->Level(), season->WinStreakLevel());
  m_EnemyData.emplace(!m_IsExpectMasterWin, m_TotalFormulaNum);
  InitEnemyStepAni(false);
  // An entrance still running from the battle before would otherwise reach its end and start the
  // enemy in this one.
  m_StartAni.Kill();

  GetNode().SetActive(true);
  m_TitleObj->SetActive(false);
  m_StartCDObj->SetActive(false);
  m_BattleResultUI->GetNode().SetActive(false);
  m_BattleOverUI->SetData(season);
}

// A move that comes while an earlier one's tile is still in the air overtakes it: the bar ends on the newest
// count, also when that is lower.
void GameBattleUI::OnMasterStep(float delayTime) {
  m_MasterDoneNum = m_History->GetDoneNum();
  const int doneNum = m_MasterDoneNum;
  const int step = ++m_MasterStepNum;
  if (delayTime <= 0) return m_MasterBattleItem->UpdateDoneNum(doneNum);
  CallAfter(*this, delayTime, [this, doneNum, step] {
    // Only the newest step may write. If moves 5 and 6 are both waiting, the callback of move 5
    // finds the number at 6 and does nothing.
    if (step == m_MasterStepNum) m_MasterBattleItem->UpdateDoneNum(doneNum);
  });
}

void GameBattleUI::TriggerInVaild(float delayTime) {
  // The count drops at once while the heart may follow later. The callback holds its own copy, so
  // it shows the number that belonged to this mistake.
  const int remain = --m_MasterErrorRemain;
  if (delayTime <= 0) return m_MasterBattleItem->UpdateErrorRemain(remain);
  CallAfter(*this, delayTime, [this, remain] { m_MasterBattleItem->UpdateErrorRemain(remain); });
}

void GameBattleUI::PlayBattleEnterAni(const EventInfo& info) {
  const BoxedList& values = info.ValueList;
  const auto master = values.Get<BattlePlayer>(0);
  const auto enemy = values.Get<BattlePlayer>(1);
  const auto masterPos = values.Get<Vec2>(2);
  const auto enemyPos = values.Get<Vec2>(3);
  // The event must carry exactly two players and then two world positions, in that order, and both
  // players need a user; anything else is ignored.
  if (values.size() != 4 || !master || !enemy || !masterPos || !enemyPos || !master->User || !enemy->User)
    return;
  if (!m_History || m_IsGameOver) return;

  // From here on Recover has a race to catch up with.
  m_HasEntered = true;
  m_MasterPlayer = *master;
  m_EnemyPlayer = *enemy;
  m_TitleObj->SetActive(true);
  // PlayOverAni left the title transparent after the last battle.
  m_TitleContent->SetAlpha(1);
  m_MasterBattleItem->SetData(m_MasterPlayer, true, m_TotalFormulaNum, 0, m_MasterErrorRemain, *masterPos);
  m_EnemyBattleItem->SetData(m_EnemyPlayer, false, m_TotalFormulaNum, m_EnemyDoneNum, m_EnemyErrorRemain,
                             *enemyPos);

  m_StartAni.Restart(*this)
      .Insert(0, m_MasterBattleItem->PlayFlyAni(kFlyTime))
      .Insert(0, m_EnemyBattleItem->PlayFlyAni(kFlyTime))
      .InsertCallback(kFlyTime,
                      [this] {
                        m_StartCDObj->SetActive(true);
                        m_StartBGCG->SetAlpha(0);
                        AudioManager::Instance().PlayAudioEffect("countdown");
                      })
      .Insert(kFlyTime, TweenAlpha(*m_StartBGCG, 1, kCountdownFade));
  // Labels follow one second apart after the flight: 3 at once, 2 after 1 s, 1 after 2 s and the
  // go text after 3 s. The race itself begins after 4 s.
  for (int n = kCountdownFrom; n >= 0; --n) {
    const float at = kFlyTime + (kCountdownFrom - n) * kLabelStay;
    m_StartAni
        .InsertCallback(at,
                        [this, n] {
                          m_StartCDText->SetText(GetNumStr(n));
                          m_StartCDText->GetNode().SetScale(kLabelStartScale);
                        })
        .Insert(at, TweenScale(m_StartCDText->GetNode(), 1, kLabelGrow));
  }
  m_StartAni
      .InsertCallback(kFlyTime + (kCountdownFrom + 1) * kLabelStay,
                      [this] {
                        m_StartCDObj->SetActive(false);
                        if (m_StartAction) m_StartAction();
                        // The enemy starts in the same callback as the start action, so neither
                        // side gets a lead.
                        DoEnemyStep();
                      })
      .OnComplete([this] { m_StartAni = {}; });
}

std::string GameBattleUI::GetNumStr(int showNum) {
  return showNum <= 0 ? Translate(LanguageKey::k_go) : std::to_string(showNum);
}

// Head of the enemy's loop: it draws a step, DOEnemyStep plays it, and its completion comes back
// here until the game is over.
void GameBattleUI::DoEnemyStep() {
  if (m_IsGameOver) {
    InitEnemyStepAni(false);
    return;
  }
  float errorTime = 0;
  const EnemyStep step = GetNextStepData(errorTime);
  DOEnemyStep(step.hasError, errorTime, step.seconds);
}

// Returns the wait that remains after the mistake, with the wait before it in errorTime. A step of
// 5 s with a mistake at 2 s gives errorTime 2 and seconds 3, so both waits still add up to 5.
// Without a mistake errorTime is 0 and seconds is the whole step.
EnemyStep GameBattleUI::GetNextStepData(float& errorTime) {
  BattleManager::ShowLog("StepData, MasterDoneNum-{}, EnemyDoneNum-{}, TotalFormulaNum-{}.", m_MasterDoneNum,
                         m_EnemyDoneNum, m_TotalFormulaNum);
  EnemyStep step = m_EnemyData->GetNextSeconds(m_MasterDoneNum, m_EnemyDoneNum, m_TotalFormulaNum);
  const float length = step.seconds;
  errorTime = 0;
  if (step.hasError) {
    // Keeps the mistake at least 0.1 s away from both ends of the step, so it does not coincide
    // with a scored formula.
    errorTime = Rng().Range(kLeastErrorOffset, length - kLeastErrorOffset);
    step.seconds -= errorTime;
  }
  BattleManager::ShowLog("StepData, Time-{}, HasError-{}, ErrorTime-{}.", length, step.hasError, errorTime);
  return step;
}

void GameBattleUI::DOEnemyStep(bool hasError, float errorTime, float time) {
  Sequence& ani = InitEnemyStepAni(true);
  // The mistake falls between the two waits. If it ends the game, OnGameOver or StopEnemy kills
  // this sequence and the formula after it is not scored.
  if (hasError) ani.AppendInterval(errorTime).AppendCallback([this] { EnemyInVaild(); });
  ani.AppendInterval(time).OnComplete([this] {
    OnEnemyStep(1);
    DoEnemyStep();
  });
}

void GameBattleUI::EnemyInVaild() {
  m_EnemyData->SetErrorDone(m_EnemyDoneNum);
  m_EnemyBattleItem->UpdateErrorRemain(--m_EnemyErrorRemain);
  // False tells the listener that the enemy ran out of hearts; OnEnemyStep passes true when the
  // enemy has finished.
  if (m_EnemyErrorRemain <= 0 && m_EnemyOverAction) m_EnemyOverAction(false);
}

void GameBattleUI::OnEnemyStep(int changeValue) {
  // Clamped so that the count stays between 0 and the total, whatever the change.
  m_EnemyDoneNum = std::clamp(m_EnemyDoneNum + changeValue, 0, m_TotalFormulaNum);
  m_EnemyBattleItem->UpdateDoneNum(m_EnemyDoneNum);
  if (m_EnemyDoneNum >= m_TotalFormulaNum && m_EnemyOverAction) m_EnemyOverAction(true);
}

// The enemy has one pending step at most: whatever was running is killed first. True returns a
// fresh sequence to fill, false just stops the enemy.
Sequence& GameBattleUI::InitEnemyStepAni(bool isInit) {
  m_EnemyStepAni.Kill();
  m_EnemyStepAni = {};
  if (isInit) m_EnemyStepAni.Restart(*this);
  return m_EnemyStepAni;
}

// Time away during the hand-over from the match has nothing to catch up on: the race has not begun. A clock
// that went back counts as no time away.
void GameBattleUI::Recover(float seconds) {
  if (!m_HasEntered || m_IsGameOver) return;
  AudioManager::Instance().StopAudioEffect("countdown");
  // An entrance that was interrupted is not resumed. Both sides go straight to their slots and the
  // start action runs here, because the killed sequence can no longer call it.
  if (m_StartAni.IsActive()) {
    m_StartAni.Kill();
    m_StartAni = {};
    m_MasterBattleItem->PlayFlyAni(0);
    m_EnemyBattleItem->PlayFlyAni(0);
    m_StartCDObj->SetActive(false);
    if (m_StartAction) m_StartAction();
  }
  seconds = std::max(seconds, 0.0f);
  LevelManager::Instance().Recover(seconds);
  // The pending step is dropped and the time away is filled with newly drawn steps.
  InitEnemyStepAni(false);

  // Spends the time away step by step. With 10 s away and a 6 s step whose mistake comes at 2 s,
  // the heart goes with 8 s left and the formula is scored with 4 s left. A next step of 7 s does
  // not fit, so it is scheduled with its last 3 s.
  while (seconds > 0 && !m_IsGameOver) {
    float errorTime = 0;
    const EnemyStep step = GetNextStepData(errorTime);
    bool errorPending = step.hasError;
    if (step.hasError) {
      // The mistake is still ahead: only the wait before it gets shorter, and the wait after it is
      // kept whole. With 3 s away and a mistake at 5 s, it comes 2 s from now.
      if (errorTime > seconds) {
        errorTime -= seconds;
        seconds = 0;
      } else {
        seconds -= errorTime;
        errorPending = false;
        EnemyInVaild();
        // Losing the last heart calls the enemy-over action, which may have ended the game by now.
        if (m_IsGameOver) return;
      }
    }
    if (step.seconds > seconds) {
      if (!m_IsGameOver) DOEnemyStep(errorPending, errorTime, step.seconds - seconds);
      return;
    }
    seconds -= step.seconds;
    OnEnemyStep(1);
  }
  // Reached when the time ran out exactly at the end of a step, or when there was none to catch up
  // on.
  if (!m_IsGameOver) DoEnemyStep();
}

void GameBattleUI::StopEnemy() {
  InitEnemyStepAni(false);
  // Also turns away a later DoEnemyStep, Recover or entrance event; SetData clears the flag.
  m_IsGameOver = true;
}

void GameBattleUI::OnGameOver(bool isMasterWin) {
  m_IsGameOver = true;
  m_IsMasterWin = isMasterWin;
  InitEnemyStepAni(false);
  // Popups opened during the battle must not stay above the result.
  UIManager::Instance().CloseAllShowUI();
}

// Fades the content first and only then switches the title off, so the fade can be seen.
Tween GameBattleUI::PlayOverAni(float time) {
  return Sequence(*this).Append(TweenAlpha(*m_TitleContent, 0, time)).AppendCallback([this] {
    m_TitleObj->SetActive(false);
  });
}

// Needs the players stored by PlayBattleEnterAni and the outcome stored by OnGameOver, so it comes
// after both.
void GameBattleUI::ShowResultUI() { m_BattleResultUI->Show(m_MasterPlayer, m_EnemyPlayer, m_IsMasterWin); }

// Runs when the result view reports that it is done, and hands the same outcome on to the
// battle-over page.
void GameBattleUI::OnResultDone() { m_BattleOverUI->Show(m_IsMasterWin); }

}  // namespace sumweave
