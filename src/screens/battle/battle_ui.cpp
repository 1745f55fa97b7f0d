/*
 * Shows the current battle season and leads into a battle. ShowUI subscribes to two events, notes
 * whether the mode is unlocked and fills the page; after that one event refreshes just the
 * countdown and the other the whole season, until HideUI unsubscribes. The badge's shine starts in
 * OnShowOver, and FollowCover halts it while a popup hides the badge. The unlock state noted in
 * ShowUI also decides how the rank and play buttons answer a click.
 */
#include "screens/battle/battle_ui.h"

#include <cmath>

#include "common/extension_method.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/battle/battle_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/time_center.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_type.h"
#include "puzzle/game_const.h"
#include "screens/battle/badge_ui.h"
#include "screens/battle/battle_match_dialog.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/offers/heart_num_btn.h"

namespace sumweave {
namespace {

constexpr std::string_view kModeKey = "Battle";
constexpr int kTicketSpend = 1;
constexpr int kSmallSprite = 2;
constexpr float kBadgeLoopTime = Frames(140);

}  // namespace

void BattleUI::OnStart() {
  m_ProfileBtn->AddListener([this] { OnClickProfileBtn(); });
  m_CollectionBtn->AddListener([this] { OnClickCollectionBtn(); });
  m_RankBtn->AddListener([this] { OnClickRankBtn(); });
  m_ManualBtn->AddListener([this] { OnClickManualBtn(); });
  m_PlayBtn->AddListener([this] { OnClickPlayBtn(); });
}

void BattleUI::InitUI(HomeBarType homeType) {
  ModeUIBase::InitUI(homeType);
  m_HeartImage->SetSprite(AssetManager::Instance().GetHeartSprite(HeartType::Ticket, kSmallSprite))
      .SetNativeSize();
  m_SpendNumText->SetText(fmt::format("×{}", kTicketSpend));
}

void BattleUI::ShowUI() {
  ModeUIBase::ShowUI();
  auto& events = EventManager::Instance();
  events.RegisterEvent(EventName::UpdateCDUI, *this, [this] { UpdateSeasonTime(); });
  events.RegisterEvent(EventName::UpdateSeasonData, *this, [this] { UpdateSeasonUI(); });

  // This copy holds until the next ShowUI. TipPlayBtn and the click handlers read it rather than
  // asking PlayerModule again, so they agree with the locked or unlocked view on screen.
  m_IsUnlocked = PlayerModule::IsBattleUnlocked();
  m_LockedObj->SetActive(!m_IsUnlocked);
  m_UnlockedObj->SetActive(m_IsUnlocked);
  if (!m_IsUnlocked) {
    m_LockedText->SetText(LockProgressText(GameConst::UnlockBattleCompleteNum));
  }
  m_HeartNumBtn->SetClickEnable(m_IsUnlocked);
  UpdateSeasonUI();
}

void BattleUI::HideUI() {
  ModeUIBase::HideUI();
  StopBadgeLoopAni();
  // Without this reset, a later FollowCover could take the loop up again on a tab that is already
  // hidden.
  m_IsBadgeLoopDue = false;
  // With no event manager left there is nothing to unsubscribe from.
  if (!EventManager::CheckInstance()) return;
  EventManager::Instance().RemoveEvent(EventName::UpdateCDUI, *this);
  EventManager::Instance().RemoveEvent(EventName::UpdateSeasonData, *this);
}

void BattleUI::OnShowOver() {
  PlayBadgeLoopAni();
  // The shine plays on each showing, but the manual opens just when the unlock tip is still due.
  // GuideClickPlay is handed to the manual as its callback, so the hand does not compete with the
  // popup.
  if (!PlayerModule::IsBattleUnlocked() || !PlayerModule::CanShowUnlockTip(kModeKey, false)) return;
  PlayerModule::ShowUnlockTip(kModeKey, false);
  UIManager::Instance().ShowUI(Panel::BattleManual, {Guard([this] { GuideClickPlay(); })});
}

void BattleUI::TipPlayBtn(bool isShow) {
  // Hiding works whatever the lock state and also takes away the guide hand; the highlight is
  // shown only for an unlocked mode.
  if (!isShow) {
    ModeUIBase::TipPlayBtn(false);
    m_GuideHandUI->Hide();
    return;
  }
  if (m_IsUnlocked) ModeUIBase::TipPlayBtn(true);
}

void BattleUI::UpdateSeasonUI() {
  // The member shares ownership of the season, which keeps the references below valid while the
  // labels are filled.
  m_SeasonData = BattleManager::Instance().NowSeasonData();
  const BattleSeasonData& season = *m_SeasonData;
  const BadgeConfig& badge = season.NowBadgeConfig();
  // Must be set before UpdateSeasonTime, which counts down to this date here and on every
  // UpdateCDUI event.
  m_EndDate = season.GetEndDate();
  m_SeasonMonthText->SetText(LanguageController::Instance().GetMonthString(season.Date().Month()));
  m_BadgeUI->Show(season.Level(), badge.ID, true);
  // The bar fills towards the next level: at level 4 the target reads 5, and LevelUpScore of the
  // current badge is the full bar.
  m_TargetLevelText->SetText(std::to_string(season.Level() + 1));
  m_LevelProgressSlider->SetMaxValue(static_cast<float>(badge.LevelUpScore));
  m_LevelProgressSlider->SetValue(static_cast<float>(season.Score()));
  ExtensionMethod::ShowProgress(*m_LevelProgressText, season.Score(), badge.LevelUpScore);
  const WinLostNum counts = season.AllRecord().GetWinLostNum();
  m_WinNumText->SetText(std::to_string(counts.winNum));
  m_LostNumText->SetText(std::to_string(counts.lostNum));
  UpdateSeasonTime();
}

void BattleUI::UpdateSeasonTime() {
  m_SeasonCDText->SetText(
      LanguageController::Instance().ToTimeStr(m_EndDate - TimeCenter::Instance().GetNowTime(false)));
}

// The shine crosses the badge once in each loop.
void BattleUI::PlayBadgeLoopAni() {
  // Marks the zero point from which StartBadgeLoopAni works out its phase. Resuming after a cover
  // must not come through here, or the shine would start over.
  m_BadgeLoopStart = Engine::Get().Time();
  StartBadgeLoopAni();
}

void BattleUI::StartBadgeLoopAni() {
  // Taken up again where it would be by now, had it gone on all the while.
  const double played = std::fmod(Engine::Get().Time() - m_BadgeLoopStart, double{kBadgeLoopTime});
  // The empty callback marks the end of the period, adding a pause after a shorter sweep. If 350
  // frames have gone by, the remainder by 140 is 70, so the loop starts halfway through.
  m_BadgeAni.Restart(*this)
      .Insert(0, m_BadgeUI->PlaySweepAni())
      .InsertCallback(kBadgeLoopTime, [] {})
      .SetLoops(Tween::kForever)
      .StartAhead(played);
}

void BattleUI::FollowCover() {
  // A sparkle may stand out of its emitter's rectangle by half its size.
  constexpr float kSparkleReach = 26;
  const UIManager& popups = UIManager::Instance();
  m_SparklesObj->SetActive(!popups.Hides(*m_SparklesObj, kSparkleReach));
  if (popups.Hides(m_BadgeUI->GetNode())) {
    // Or-ed in, not assigned: a second call under the same cover finds the animation already
    // killed, and a plain assignment would forget that it has to resume. A loop that was not
    // running stays off.
    m_IsBadgeLoopDue |= m_BadgeAni.IsActive();
    StopBadgeLoopAni();
  } else if (std::exchange(m_IsBadgeLoopDue, false)) {
    StartBadgeLoopAni();
  }
}

void BattleUI::StopBadgeLoopAni() {
  m_BadgeAni.Kill();
  // Killing the sequence can cut the sweep off partway, so the badge is told to end it as well.
  m_BadgeUI->EndSweep();
}

void BattleUI::GuideClickPlay() { m_GuideHandUI->Show(m_PlayBtnContent->WorldPosition(), true, 0); }

void BattleUI::OnClickProfileBtn() { UIManager::Instance().ShowUI(Panel::Profile, {GameMode::Battle}); }

void BattleUI::OnClickCollectionBtn() { UIManager::Instance().ShowUI(Panel::Collection, {GameMode::Battle}); }

void BattleUI::OnClickRankBtn() {
  // The rank page and the battle itself need the unlock; the profile, collection and manual
  // handlers make no such check.
  if (!m_IsUnlocked) return ShowLockToast(GameConst::UnlockBattleCompleteNum);
  UIManager::Instance().ShowUI(Panel::Rank, {RankType::Battle});
}

void BattleUI::OnClickManualBtn() { UIManager::Instance().ShowUI(Panel::BattleManual); }

void BattleUI::OnClickPlayBtn() {
  if (!m_IsUnlocked) return ShowLockToast(GameConst::UnlockBattleCompleteNum);
  PlayBattleForTicket(*this, EnterCode::kBattleFromTab);
}

}  // namespace sumweave
