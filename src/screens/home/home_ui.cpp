/*
 * Fills the Home tab each time it is shown and sends its buttons on to levels, panels and dialogs.
 * HomeSceneUI calls ShowUI when the page appears and OnShowOver when it has settled; the second
 * call looks for a newly opened mode to announce. An announcement that meets an open popup is kept
 * as an event registration owned by m_PendingGuide. The test entrance counts quick taps with
 * m_TouchNum and a delayed call that clears the count.
 */
#include "screens/home/home_ui.h"

#include <array>
#include <optional>
#include <utility>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/daily/daily_task_manager.h"
#include "game/daily/day_task_data.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/status_manager.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/publishing/iap_manager.h"
#include "game/rank/rank_type.h"
#include "puzzle/game_const.h"
#include "puzzle/game_mode.h"
#include "screens/daily/daily_task_btn.h"
#include "screens/home/home_challenge_ui.h"
#include "screens/home/no_ads_btn.h"

namespace sumweave {
namespace {

// The modes that announce themselves once opened, in the order in which they are offered, with their dialogs.
constexpr std::array<std::pair<std::string_view, Dialog>, 2> NewUnlockTipDic{{
    {"Battle", Dialog::UnlockBattle},
    {"Daily", Dialog::UnlockDaily},
}};

// The way in that the settings dialog reports.
constexpr int kSettingFromHome = 0;

// The level is passed into the translation, so the wording around the number is up to each
// language; the mode's name comes first in all of them.
std::string ModeLevelText(LanguageKey mode, int modeType) {
  return fmt::format("{0} {1}", Translate(mode),
                     Translate("k_level_short", LevelManager::Instance().GetCurrentLevel(modeType)));
}

}  // namespace

void HomeUI::OnStart() {
  // Attached here and not in ShowUI, which runs each time the tab is shown and would add the
  // listeners again.
  m_TestBtn->AddListener([this] { OnClickTestBtn(); });
  m_ProfileBtn->AddListener([this] { OnClickProfileBtn(); });
  m_CollectionBtn->AddListener([this] { OnClickCollectionBtn(); });
  m_RankBtn->AddListener([this] { OnClickRankBtn(); });
  m_SettingBtn->AddListener([this] { OnClickSettingBtn(); });
  m_RelaxModeBtn->AddListener([this] { EnterLevel(GameConst::RelaxModeType); });
  m_ExpertModeBtn->AddListener([this] { EnterLevel(GameConst::ExpertModeType); });
}

void HomeUI::Init(std::function<void()> challengeAction) { m_ChallengeUI->Init(std::move(challengeAction)); }

void HomeUI::ShowUI() {
  TabUIBase::ShowUI();
  TipPlayBtn(false);
  UpdateModeRedPoint();
  UpdateTestEntrance();
  UpdateBtnState();
  m_ChallengeUI->ShowUI();
  const std::shared_ptr<DayTaskData> tasks = DailyTaskManager::Instance().GetNowData();
  // Without task data for the day the button is told that nothing has been rewarded.
  m_DailyTaskBtn->ShowUI(tasks && tasks->IsRewarded);
  m_NoAdsBtn->UpdateState();
}

void HomeUI::HideUI() {
  TabUIBase::HideUI();
  TipPlayBtn(false);
  m_DailyTaskBtn->HideUI();
}

void HomeUI::OnShowOver() {
  m_DailyTaskBtn->PlayIdleAni();
  CheckShowModeGuide();
}

void HomeUI::FollowCover() {
  m_DailyTaskBtn->SetCovered(UIManager::Instance().Hides(m_DailyTaskBtn->GetNode()));
}

void HomeUI::UpdateModeRedPoint() {
  ModeUIBase::UpdateModeRedPoint();
  // The card shows the Daily mode's red point, so HomeSceneUI calls this for a change to Daily as
  // well as to Home.
  m_ChallengeUI->UpdateModeRedPoint();
}

// The main modes

void HomeUI::UpdateBtnState() {
  m_RelaxLevelText->SetText(ModeLevelText(LanguageKey::k_relax, GameConst::RelaxModeType));
  m_ExpertLevelText->SetText(ModeLevelText(LanguageKey::k_expert, GameConst::ExpertModeType));
}

void HomeUI::EnterLevel(int modeType) {
  // A game left unfinished is continued; otherwise a new one starts. Only the enter code differs.
  const bool hasHistory = LevelManager::Instance().HasClassicHistory(modeType);
  PlayerModule::Instance().EnterLevel(modeType, hasHistory ? EnterCode::kContinue : EnterCode::kNewFromHome);
}

// The ways out

void HomeUI::OnClickProfileBtn() { UIManager::Instance().ShowUI(Panel::Profile, {GameMode::Main}); }

void HomeUI::OnClickCollectionBtn() { UIManager::Instance().ShowUI(Panel::Collection, {GameMode::Daily}); }

void HomeUI::OnClickRankBtn() {
  if (!PlayerModule::IsCommonRankUnlocked()) return ShowLockToast(GameConst::UnlockCommonRankCompleteNum);
  UIManager::Instance().ShowUI(Panel::Rank, {RankType::DoctoralHat});
}

void HomeUI::OnClickSettingBtn() { UIManager::Instance().ShowUI(Dialog::Setting, {kSettingFromHome}); }

// The announcement of a new mode, at most one for each time the tab comes into view

void HomeUI::CheckShowModeGuide() {
  for (const auto& [modeKey, dialog] : NewUnlockTipDic) {
    // Stops at the first match. If both modes are waiting, Battle is announced now and Daily is
    // left for a later OnShowOver.
    if (PlayerModule::CanShowUnlockTip(modeKey, true)) return TryShowModeGuide(modeKey);
  }
}

void HomeUI::TryShowModeGuide(std::string_view modeKey) {
  if (!UIManager::Instance().HasOpenDailogOrPanel()) return ShowModeGuide(modeKey);
  // A later request takes the place of one still waiting.
  m_PendingGuide.emplace();
  // Good for one closing: the handler removes itself before it shows the dialog. It holds modeKey
  // as a view, which works because the keys come from the literals in NewUnlockTipDic; a key from
  // a temporary string would dangle.
  EventManager::Instance().RegisterEvent(
      EventName::UI_EVENT_CLOSE_ALL_DIALOG, *m_PendingGuide, [this, modeKey] {
        EventManager::Instance().RemoveEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG, *m_PendingGuide);
        ShowModeGuide(modeKey);
      });
}

void HomeUI::ShowModeGuide(std::string_view modeKey) {
  const auto entry = std::ranges::find(NewUnlockTipDic, modeKey, &std::pair<std::string_view, Dialog>::first);
  if (entry == NewUnlockTipDic.end()) return;
  PlayerModule::ShowUnlockTip(modeKey, true);
  // The key doubles as the tab's name: "Battle" becomes HomeBarType::Battle, and the dialog's
  // action enters the Home scene on that tab.
  const auto enterMode = [modeKey] {
    if (const auto tab = EnumFromName<HomeBarType>(modeKey)) PlayerModule::Instance().EnterHome(*tab);
  };
  UIManager::Instance().ShowUI(entry->second, {true, enterMode});
}

// The test entrance

void HomeUI::UpdateTestEntrance() {
  const bool isTestMode = StatusManager::IsTestMode();
  m_TestBtnObj->SetActive(isTestMode);
  // The chip lies inside the entrance, so outside a test build it is hidden along with it.
  if (isTestMode) m_TestModeObj->SetActive(StatusManager::IsShowTestEntrance());
}

void HomeUI::OnClickTestBtn() {
  if (!StatusManager::IsTestMode()) return;
  if (StatusManager::IsShowTestEntrance()) return UIManager::Instance().ShowUI(Dialog::ZCheat);
  // The first tap sets the count to 1 and opens a window of one second. Each tap inside the window
  // adds one and opens a new window, so the fifth reaches kTestTapNum and shows the entrance.
  if (m_TestTapWindow.IsRunning()) {
    ++m_TouchNum;
    // The old window must be stopped before a new one starts, or it would run out in the middle of
    // the series and set the count back to 0.
    m_TestTapWindow.Stop();
    if (m_TouchNum >= kTestTapNum) {
      m_TouchNum = 0;
      StatusManager::SetIsShowTestEntrance(true);
      return UpdateTestEntrance();
    }
  } else {
    m_TouchNum = 1;
  }
  m_TestTapWindow = ExtensionMethod::DelayInvoke(
      *this,
      [this] {
        m_TestTapWindow = {};
        m_TouchNum = 0;
      },
      kTestTapWindow);
}

}  // namespace sumweave
