/*
 * Runs the Home scene's three tabs through two maps with the same keys, one of bookmarks and one
 * of pages, while m_NowBarType names the open tab. Bookmark taps, the DOHomeFlipPage event and the
 * daily card's action meet in DOFlipPage, which swaps the pages from a callback of the flip
 * animation. Season results are looked up once the scene has finished showing and again on
 * RankSeasonEnd, and an announcement that finds a popup open waits in m_CacheDialogList. InitUI
 * has to run first, because it fills the maps and creates the timer that the other methods use
 * unchecked.
 */
#include "screens/home/home_scene_ui.h"

#include <limits>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/extension_method.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/game_manager.h"
#include "game/rank/i_rank_panel.h"
#include "game/rank/rank_manager.h"
#include "screens/home/home_bar_item.h"
#include "screens/home/home_challenge_ui.h"
#include "screens/home/home_ui.h"

namespace sumweave {
namespace {

constexpr float kFadeInTime = 0.3f;

// The leaderboard panel's side of a season's end, or null when the panel is missing or can't take it.
IRankPanel* AsRankPanel(UIBase* popup) {
  IRankPanel* panel = popup ? popup->GetNode().Get<IRankPanel>() : nullptr;
  // A missing popup gives null without a word; the log is for a popup that did open but carries no
  // IRankPanel.
  if (popup && !panel) LogError("The leaderboard panel can't hand out a season's reward");
  return panel;
}

}  // namespace

void HomeSceneUI::InitUI() {
  InitCacheDialog();
  m_HomeUI->Init([this] { OnClickDailyPlayBtn(); });
  // Tabs are matched to HomeTypeList by position: 0 is Home, 1 Daily, 2 Battle. Both maps must be
  // full before the loop below, since GetPage uses at(), which throws for a tab without an entry.
  m_BarDic = {{HomeTypeList[0], m_HomeBar}, {HomeTypeList[1], m_DailyBar}, {HomeTypeList[2], m_BattleBar}};
  m_UIDic = {{HomeTypeList[0], m_HomeUI}, {HomeTypeList[1], m_DailyUI}, {HomeTypeList[2], m_BattleUI}};
  for (const HomeBarType tab : HomeTypeList) {
    m_BarDic[tab]->Init(tab, [this](HomeBarType barType) { OnClickBar(barType); });
    GetPage(tab)->InitUI(tab);
  }
  m_IsFromLoad = SceneController::Instance().LastScene() == GameScene::Load;
  m_TipPlayTimer = &ExtensionMethod::CreateTimer(GetNode());
  m_TipPlayTimer->SetTimer(kTipPlayTime, [this] { DOTipPlay(); });
  InitRankData();
  m_Input = &Input::Get();
  SetUpdating(true);
}

void HomeSceneUI::InitRankData() {
  m_RankPanel = Panel::Rank;
  m_RankIgnoreList = {UIPath::GetPath(Panel::Rank), UIPath::GetPath(Panel::RankReward)};
  m_RankCheckList = {RankType::DoctoralHat, RankType::Battle};
  m_IsSceneShow = false;
}

void HomeSceneUI::OnEnable() {
  EventManager& events = EventManager::Instance();
  // A lambda here, because DOFlipPage is overloaded. A name added to these registrations belongs
  // in OnDisable's list too.
  events.RegisterEvent(EventName::DOHomeFlipPage, *this, [this](const EventInfo& info) { DOFlipPage(info); });
  events.RegisterEvent(EventName::UI_EVENT_EXIST_SHOW_DIALOG, *this, &HomeSceneUI::ExistShowDialog);
  events.RegisterEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG, *this, &HomeSceneUI::CloseAllDialog);
  events.RegisterEvent(EventName::RankSeasonEnd, *this, &HomeSceneUI::RankSeasonEnd);
  events.RegisterEvent(EventName::UpdateRedPoint_NewMode, *this, &HomeSceneUI::UpdateNewModeRedPoint);
  UIManager::Instance().coverChanged.Connect(*this, [this] { CoverChanged(); });
}

void HomeSceneUI::OnDisable() {
  // Either singleton may be gone by the time the scene is disabled, so each is checked on its own
  // before it is used.
  if (UIManager::CheckInstance()) UIManager::Instance().coverChanged.Disconnect(*this);
  if (!EventManager::CheckInstance()) return;
  EventManager& events = EventManager::Instance();
  for (const std::string_view event :
       {EventName::DOHomeFlipPage, EventName::UI_EVENT_EXIST_SHOW_DIALOG,
        EventName::UI_EVENT_CLOSE_ALL_DIALOG, EventName::RankSeasonEnd, EventName::UpdateRedPoint_NewMode}) {
    events.RemoveEvent(event, *this);
  }
}

void HomeSceneUI::ShowUI() {
  SceneUIBase::ShowUI();
  GameManager::ShowBanner(false);
  m_NowBarType = PlayerModule::Instance().HomeType();
  for (const HomeBarType tab : HomeTypeList) {
    m_BarDic[tab]->UpdateSelected(tab == m_NowBarType);
    m_BarDic[tab]->UpdateModeRedPoint();
  }
  m_BarDic[m_NowBarType]->UpdateSelected(true);
  GetPage(m_NowBarType)->ShowUI();

  if (m_IsFromLoad) {
    // Cleared on first use, so a later return to the scene sets full alpha at once instead of
    // fading.
    m_IsFromLoad = false;
    TweenAlpha(GetNode().SetAlpha(0), 1, kFadeInTime);
  } else {
    GetNode().SetAlpha(1);
  }
}

void HomeSceneUI::OnShowOver() {
  // Seasons come before the page: a popup opened here is what HomeUI's mode announcement then
  // finds open, and so waits for.
  ShowRankUI();
  GetPage(m_NowBarType)->OnShowOver();
  m_TipPlayTimer->Play();
}

void HomeSceneUI::HideUI() {
  SceneUIBase::HideUI();
  if (m_NowBarType == HomeBarType::Daily) SceneController::Instance().ShowDailyBG(false);
  for (const HomeBarType tab : HomeTypeList) {
    m_BarDic[tab]->UpdateSelected(false);
    GetPage(tab)->HideUI();
  }
  StopTipPlay();
  // From here RankSeasonEnd is ignored until the next OnShowOver, which checks the listed rank
  // types itself.
  m_IsSceneShow = false;
}

ModeUIBase* HomeSceneUI::GetPage(HomeBarType barType) const { return m_UIDic.at(barType); }

// Season checks

void HomeSceneUI::ShowRankUI() {
  m_IsSceneShow = true;
  for (const RankType rankType : m_RankCheckList) UpdateRankData(rankType);
}

void HomeSceneUI::UpdateRankData(RankType rankType) {
  UIManager& popups = UIManager::Instance();
  RankManager& ranks = RankManager::Instance();
  // The condition tests whether a rank is present, not its value. Of the three branches one runs
  // at most: hand out a reward, refresh a leaderboard that is already up, or announce a new
  // season.
  if (const std::optional<int> rank = ranks.HasSeasonReward(rankType)) {
    // A season's reward goes before anything else on screen. The panel starts the next season when its
    // reward has been shown.
    popups.CloseAllShowUI(m_RankIgnoreList);
    if (IRankPanel* panel = AsRankPanel(popups.GetShowUI(m_RankPanel, {rankType})))
      panel->GetRankReward(rankType, *rank);
  } else if (popups.HasUIShow(m_RankPanel)) {
    if (IRankPanel* panel = AsRankPanel(popups.GetShowUI(m_RankPanel, {rankType})))
      panel->UpdateNewSeason(rankType, false);
  } else if (ranks.UpdateNewSeason(rankType)) {
    TryShowDialog(rankType == RankType::DoctoralHat ? Dialog::BrainStart : Dialog::UnlockBattle);
  }
}

void HomeSceneUI::RankSeasonEnd(const EventInfo& info) {
  if (!m_IsSceneShow) return;
  if (const auto rankType = info.Value.As<RankType>()) UpdateRankData(*rankType);
}

// The queue of announcements

void HomeSceneUI::TryShowDialog(Dialog dialog) {
  // If both seasons turn out to be new in one pass, BrainStart is shown first, and UnlockBattle,
  // finding it open, is queued for CloseAllDialog.
  if (UIManager::Instance().HasOpenDailogOrPanel()) return m_CacheDialogList.push_back(dialog);
  UIManager::Instance().ShowUI(dialog);
}

void HomeSceneUI::ShowCacheDialog() {
  if (m_CacheDialogList.empty()) return;
  const Dialog dialog = m_CacheDialogList.front();
  // Taken off the queue before it is shown. One dialog leaves per call, so a second one waits for
  // the next closing.
  m_CacheDialogList.pop_front();
  UIManager::Instance().ShowUI(dialog);
}

void HomeSceneUI::CloseAllDialog() {
  // The timer starts before the queue is served, so that a dialog shown from it can still stop the
  // timer through ExistShowDialog.
  StartTipPlayTimer();
  ShowCacheDialog();
}

void HomeSceneUI::ExistShowDialog() { StopTipPlay(); }

void HomeSceneUI::CoverChanged() {
  for (const HomeBarType tab : HomeTypeList) GetPage(tab)->FollowCover();
}

// The idle pulse

void HomeSceneUI::StartTipPlayTimer() { m_TipPlayTimer->Play(); }

void HomeSceneUI::DOTipPlay() {
  // The timer stays stopped while the button pulses; a press or the closing of the popups starts
  // it again.
  m_TipPlayTimer->Stop();
  GetPage(m_NowBarType)->TipPlayBtn(true);
}

void HomeSceneUI::StopTipPlay() {
  m_TipPlayTimer->Stop();
  GetPage(m_NowBarType)->TipPlayBtn(false);
}

void HomeSceneUI::OnUpdate(float /*deltaTime*/) {
  if (!m_Input || !m_Input->WasPressedThisFrame() || UIManager::Instance().HasOpenDailogOrPanel()) return;
  StopTipPlay();
  StartTipPlayTimer();
}

// A press brings its own frame, and the timer asks for the frame in which it fires.
double HomeSceneUI::IdleSeconds() const { return std::numeric_limits<double>::infinity(); }

// Tabs

bool HomeSceneUI::DOFlipPage(HomeBarType barType) {
  if (barType == m_NowBarType) return false;
  // Has to come before the flip, as it quiets the page that m_NowBarType still names.
  StopTipPlay();
  const bool isOpen = barType > m_NowBarType;
  // m_NowBarType is read when the callback runs, so the old bookmark and page must be dealt with
  // before it is overwritten. SetHomeType stores the tab that ShowUI reads back when the scene is
  // shown again.
  const auto change = [this, barType] {
    m_BarDic[m_NowBarType]->UpdateSelected(false);
    GetPage(m_NowBarType)->HideUI();
    m_NowBarType = barType;
    PlayerModule::Instance().SetHomeType(barType);
    m_BarDic[barType]->UpdateSelected(true);
    GetPage(barType)->ShowUI();
  };
  const auto done = [this, barType] {
    // If another flip has moved on to a different tab by now, this page is no longer open and gets
    // no OnShowOver.
    if (barType == m_NowBarType) GetPage(barType)->OnShowOver();
    StartTipPlayTimer();
  };
  SceneController::Instance().PlayFlipPageAni(isOpen, change, done);
  return true;
}

void HomeSceneUI::DOFlipPage(const EventInfo& info) {
  if (const auto barType = info.Value.As<HomeBarType>()) DOFlipPage(*barType);
}

void HomeSceneUI::OnClickBar(HomeBarType barType) {
  // A tap on the open tab isn't reported, and neither are flips that come from the event or the
  // daily card.
  if (!DOFlipPage(barType)) return;
  if (barType == HomeBarType::Battle) AnalyticTools::TapBattle();
  if (barType == HomeBarType::Daily) AnalyticTools::TapDailyChallenge();
}

void HomeSceneUI::OnClickDailyPlayBtn() {
  const DailyChallengeManager::Today today = DailyChallengeManager::Instance().GetTodayData();
  if (today.dayData->State == DailyDayState::Passed) {
    DOFlipPage(HomeBarType::Daily);
    return;
  }
  PlayerModule::Instance().EnterDailyLevel(today.dayData, EnterCode::kDailyFromCard);
}

void HomeSceneUI::UpdateNewModeRedPoint(const EventInfo& info) {
  const auto modeKey = info.Value.As<std::string>();
  // The key has to be the name of a HomeBarType value; a payload without a string, or an unknown
  // name, ends here. "Daily" updates the Daily bookmark and page, and then the Home page too,
  // whose card has a red point of its own.
  const auto tab = modeKey ? EnumFromName<HomeBarType>(*modeKey) : std::nullopt;
  if (!tab) return;
  m_BarDic[*tab]->UpdateModeRedPoint();
  GetPage(*tab)->UpdateModeRedPoint();
  if (*tab == HomeBarType::Daily) m_HomeUI->UpdateModeRedPoint();
}

}  // namespace sumweave
