/*
 * Runs the Daily tab: it takes the months from the calendar, picks a page and a day to open on,
 * and keeps the pager, the arrows and the Play button in step with them. The selection lives in
 * m_ShowIndex, m_MonthData and m_CheckedDayData. Opening the tab or a change of date sets it anew,
 * turning a page replaces it through OnUpdateNow, and a click on a day changes the day alone. Play
 * then enters the checked day.
 */
#include "screens/daily/daily_challenge_ui.h"

#include "common/event_manager.h"
#include "common/event_name.h"
#include "common/flip_page_scroll_rect.h"
#include "engine/ui/label.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "puzzle/game_const.h"
#include "screens/daily/daily_month_item.h"
#include "screens/guide/guide_hand_ui.h"

namespace sumweave {
namespace {

constexpr char kModeKey[] = "Daily";
constexpr int kSettingFromHome = 0;

}  // namespace

void DailyChallengeUI::OnStart() {
  m_ProfileBtn->AddListener([this] { OnClickProfileBtn(); });
  m_CollectionBtn->AddListener([this] { OnClickCollectionBtn(); });
  m_SettingBtn->AddListener([this] { OnClickSettingBtn(); });
  m_LeftBtn->AddListener([this] { OnClickLeftBtn(); });
  m_RightBtn->AddListener([this] { OnClickRightBtn(); });
  m_PlayBtn->AddListener([this] { OnClickPlayBtn(); });
}

// The pages are as large as the pager's window, which is the page of the book.
void DailyChallengeUI::InitUI(HomeBarType homeType) {
  ModeUIBase::InitUI(homeType);
  // The pager gets four callbacks: one builds a page, one sets it up at its size, one fills it for
  // an index, and one takes over the page that has become the current one.
  m_ScrollRect->Init(
      m_ScrollRect->GetNode().Size(),
      [](Node& parent) -> Node& { return BuildDailyMonthItem(parent).GetNode(); },
      [this](Node& page, Vec2 size) { OnItemCreate(page, size); },
      [this](bool isInit, Node& page, int index) { OnItemShow(isInit, page, index); },
      [this](Node& page, int index) { OnUpdateNow(page, index); });
}

void DailyChallengeUI::ShowUI() {
  ModeUIBase::ShowUI();
  ShowCalendar();
}

// The calendar moves on at midnight while the tab is open: it is drawn again for the new day.
void DailyChallengeUI::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this, [this] {
    // ShowCalendar stores the new date in m_EnterDate, so the redraw happens once for each change
    // of date and not at every tick.
    if (DailyChallengeManager::Instance().GetNowDate() != m_EnterDate) ShowCalendar();
  });
}

void DailyChallengeUI::OnDisable() {
  // The tab can be disabled while the app shuts down, when the event manager may already be gone.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(EventName::TriggerOneSecond, *this);
}

// The order matters: ChooseShowMonth needs the date, the months and the last entered day, and the
// button and the pager need the page and day that it chooses.
void DailyChallengeUI::ShowCalendar() {
  const DailyChallengeManager& calendar = DailyChallengeManager::Instance();
  m_EnterDate = calendar.GetNowDate();
  m_MonthDataList = calendar.GetNowMonthList();
  m_EnterDayData = PlayerModule::Instance().NowDayData();
  ChooseShowMonth();
  UpdatePlayBtnState();
  SceneController::Instance().ShowDailyBG(true);
  m_ScrollRect->Show(m_ShowIndex, static_cast<int>(m_MonthDataList.size()));
  UpdateMonthUI();
}

// The month of the day last entered, unless that month has left the window meanwhile, as it can when a new
// month begins while the app runs. Otherwise the newest month with a day still to solve.
void DailyChallengeUI::ChooseShowMonth() {
  const int count = static_cast<int>(m_MonthDataList.size());
  m_ShowIndex = -1;
  m_CheckedDayData = nullptr;
  if (m_EnterDayData) {
    for (int index = 0; index < count; ++index) {
      const DailyMonthData& month = *m_MonthDataList[index];
      if (!month.IsInMonth(m_EnterDayData->Date)) continue;
      m_ShowIndex = index;
      // The calendar's own record of the day, which knows whether it has been solved since.
      const auto& day = month.DayList.at(m_EnterDayData->Date.Day() - 1);
      // A day solved since is not offered again; the month gives another day in its place.
      m_CheckedDayData = day->State == DailyDayState::Passed ? month.GetUnPassDayData(m_EnterDate) : day;
      break;
    }
  }
  // Reached when no day was entered or its month is not in the list. Of three months where the
  // last has no unlocked day but the second has, index 1 is taken. If none has one, the last page
  // stays.
  if (m_ShowIndex < 0) {
    m_ShowIndex = count - 1;
    for (int index = count - 1; index >= 0; --index) {
      if (!m_MonthDataList[index]->HasUnlocked()) continue;
      m_ShowIndex = index;
      break;
    }
    if (m_ShowIndex >= 0) m_CheckedDayData = m_MonthDataList[m_ShowIndex]->GetUnPassDayData(m_EnterDate);
  }
  m_MonthData = m_ShowIndex >= 0 ? m_MonthDataList[m_ShowIndex] : nullptr;
  // An empty list leaves -1 here, with no month and no day. The index becomes 0, and UpdateMonthUI
  // then hides both arrows.
  m_ShowIndex = std::max(m_ShowIndex, 0);
}

void DailyChallengeUI::HideUI() {
  ModeUIBase::HideUI();
  SceneController::Instance().ShowDailyBG(false);
  m_ScrollRect->HideUI();
}

// A request to show the tip is ignored while the challenge is locked, but hiding always works and
// takes the guide hand away too.
void DailyChallengeUI::TipPlayBtn(bool isShow) {
  if (!isShow) {
    ModeUIBase::TipPlayBtn(false);
    m_GuideHandUI->Hide();
  } else if (PlayerModule::IsChallengeUnlocked()) {
    ModeUIBase::TipPlayBtn(true);
  }
}

// Points at Play the first time that the tab is seen after the challenge was unlocked.
void DailyChallengeUI::OnShowOver() {
  if (!PlayerModule::CanShowUnlockTip(kModeKey, false)) return;
  PlayerModule::ShowUnlockTip(kModeKey, false);
  m_GuideHandUI->Show(m_PlayBtnContent->WorldPosition(), true, 0);
}

void DailyChallengeUI::UpdatePlayBtnState() {
  Node& play = m_PlayBtn->GetNode();
  // Both are switched off first, so each case below turns on just what it needs, and a day still
  // to come, or no day, leaves neither.
  play.SetActive(false);
  m_PassedBtnObj->SetActive(false);
  if (!PlayerModule::IsChallengeUnlocked()) {
    play.SetActive(true);
    m_LockedObj->SetActive(true);
    m_UnlockedObj->SetActive(false);
    m_LockedText->SetText(LockProgressText(GameConst::UnlockChallengeCompleteNum));
    return;
  }
  switch (m_CheckedDayData ? m_CheckedDayData->State : DailyDayState::None) {
    case DailyDayState::None: return;
    case DailyDayState::Passed: m_PassedBtnObj->SetActive(true); return;
    case DailyDayState::Unlocked: break;
  }
  play.SetActive(true);
  m_LockedObj->SetActive(false);
  m_UnlockedObj->SetActive(true);
  // The day cannot be null here, since null counts as None above and has returned.
  const bool hasHistory = LevelManager::Instance().HasDailyHistory(*m_CheckedDayData);
  m_PlayText->SetText(Translate(hasHistory ? LanguageKey::k_continue : LanguageKey::k_play));
}

void DailyChallengeUI::UpdateMonthUI() {
  // Kept signed: with no months, count - 1 is -1 and the right arrow stays hidden, where an
  // unsigned count would wrap round to a huge value.
  const int count = static_cast<int>(m_MonthDataList.size());
  m_LeftBtn->GetNode().SetActive(m_ShowIndex > 0);
  m_RightBtn->GetNode().SetActive(m_ShowIndex < count - 1);
}

void DailyChallengeUI::ClickDayItem(std::shared_ptr<DailyDayData> dayData) {
  m_CheckedDayData = std::move(dayData);
  UpdatePlayBtnState();
}

// The pager's pages come from BuildDailyMonthItem, so the component is there to dereference.
DailyMonthItem& DailyChallengeUI::MonthItem(Node& page) const { return *page.Get<DailyMonthItem>(); }

void DailyChallengeUI::OnItemCreate(Node& page, Vec2 size) {
  MonthItem(page).Init(size,
                       [this](std::shared_ptr<DailyDayData> dayData) { ClickDayItem(std::move(dayData)); });
}

void DailyChallengeUI::OnItemShow(bool isInit, Node& page, int index) {
  const auto& month = m_MonthDataList.at(index);
  // On the first fill the page marks the day that ChooseShowMonth picked. Later fills mark the
  // month's own unsolved day, as OnUpdateNow does when that page becomes current.
  MonthItem(page).ShowUI(month, index, isInit ? m_CheckedDayData : month->GetUnPassDayData(m_EnterDate));
}

void DailyChallengeUI::OnUpdateNow(Node& page, int index) {
  m_ShowIndex = index;
  m_MonthData = m_MonthDataList.at(index);
  // The day picked on the page before is dropped here. It must be replaced before
  // UpdatePlayBtnState, or Play would still offer a day of the other month.
  m_CheckedDayData = m_MonthData->GetUnPassDayData(m_EnterDate);
  MonthItem(page).ShowUI(m_MonthData, index, m_CheckedDayData);
  UpdateMonthUI();
  UpdatePlayBtnState();
}

void DailyChallengeUI::OnClickProfileBtn() {
  UIManager::Instance().ShowUI(Panel::Profile, {GameMode::Daily});
}

void DailyChallengeUI::OnClickCollectionBtn() {
  UIManager::Instance().ShowUI(Panel::Collection, {GameMode::Daily});
}

void DailyChallengeUI::OnClickSettingBtn() {
  UIManager::Instance().ShowUI(Dialog::Setting, {kSettingFromHome});
}

void DailyChallengeUI::OnClickLeftBtn() {
  // Moving does not touch m_ShowIndex here; OnUpdateNow sets it once the page is current.
  if (m_ShowIndex > 0) m_ScrollRect->Move(false);
}

void DailyChallengeUI::OnClickRightBtn() {
  if (m_ShowIndex < static_cast<int>(m_MonthDataList.size()) - 1) m_ScrollRect->Move(true);
}

void DailyChallengeUI::OnClickPlayBtn() {
  if (!PlayerModule::IsChallengeUnlocked()) {
    return ShowLockToast(GameConst::UnlockChallengeCompleteNum);
  }
  // The day's record is shared, so its state can have changed since the button was drawn. The
  // button is then refreshed and no level is entered.
  if (!m_CheckedDayData || m_CheckedDayData->State != DailyDayState::Unlocked) return UpdatePlayBtnState();
  // The same test as for the button's text, so "continue" on the button goes with the continue
  // code.
  const bool hasHistory = LevelManager::Instance().HasDailyHistory(*m_CheckedDayData);
  PlayerModule::Instance().EnterDailyLevel(m_CheckedDayData,
                                           hasHistory ? EnterCode::kContinue : EnterCode::kDailyFromCalendar);
}

}  // namespace sumweave
