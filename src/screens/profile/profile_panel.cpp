/*
 * Shows the user's avatar and name above three pages of statistics, one for each tab. ProfilePanel
 * keeps the selected mode in m_GameMode and switches tab and page together; a page reads its
 * figures from the managers whenever it is shown, so selecting a tab also refreshes it. Avatar and
 * name are set on showing and again when a change event arrives. On the main page each level type
 * has a card that can reset its own figures after a confirmation.
 */
#include "screens/profile/profile_panel.h"

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/levels/level_manager.h"
#include "game/rank/player_manager.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr int kLevelTypeBase = 10000;

void ShowCount(Label& label, int count) { label.SetPlainText(std::to_string(count)); }
void ShowTime(Label& label, int seconds) { label.SetPlainText(GameConst::ToTimeStr(seconds, false)); }

// Serves both the level type and the daily records, which need only share these four methods. The
// number of games is the length of AllList, and the ratio arrives as finished text.
template <class Records>
void ShowRecords(const Records& records, Label& games, Label& ratio, Label& fast, Label& average) {
  ShowCount(games, static_cast<int>(records.AllList().size()));
  ratio.SetPlainText(records.GetWinRatio());
  ShowTime(fast, records.FastTime());
  ShowTime(average, records.AverageTime());
}

}  // namespace

// Call once per bar, since each call adds a listener. It doesn't touch the selected state, which
// ShowUI sets.
void ProfileBarItem::Init(GameMode gameMode, std::function<void(GameMode)> clickAction) {
  m_GameMode = gameMode;
  m_ClickAction = std::move(clickAction);
  const std::string name = LanguageController::Instance().GetModeName(gameMode, true);
  m_SelectedText->SetPlainText(name);
  m_UnselectedText->SetPlainText(name);
  m_Btn->AddListener([this] { Call(m_ClickAction, m_GameMode); });
}

void ProfileBarItem::ShowUI(bool isSelected) {
  GetNode().SetActive(true);
  m_SelectedObj->SetActive(isSelected);
  m_UnselectedObj->SetActive(!isSelected);
}

void ModeDataItem::OnStart() {
  m_ResetBtn->AddListener([this] { OnClickResetBtn(); });
}

void ModeDataItem::Show(int levelType) {
  m_LevelType = levelType;
  GetNode().SetActive(true);
  // The remainder counts from 1 and the sprites from 0: a type of 20003 would give 3 - 1 = 2, the
  // third sprite. A multiple of 10000 gives -1, which the range test below rejects, leaving the
  // image as it is.
  const int look = levelType % kLevelTypeBase - 1;
  if (look >= 0 && look < static_cast<int>(m_BGSprites.size())) m_BGImage->SetSprite(m_BGSprites[look]);
  m_TitleText->SetPlainText(LanguageController::Instance().GetLevelTypeText(levelType));
  UpdateUI();
}

void ModeDataItem::UpdateUI() {
  const LevelTypeRecord* record = LevelManager::Instance().GetLevelTypeRecord(m_LevelType);
  // Without a record the labels keep the text they had.
  if (!record) return;
  ShowRecords(*record, *m_GameCountText, *m_WinRatioText, *m_FastTimeText, *m_AverageTimeText);
  ShowCount(*m_WinCountText, static_cast<int>(record->WinList().size()));
}

void ModeDataItem::OnClickResetBtn() {
  // m_LevelType is 0 until Show has run, so there is nothing to reset before that.
  if (m_LevelType <= 0) return;
  // Nothing is cleared here: ResetData travels as the dialog's parameter and runs on confirming.
  UIManager::Instance().ShowUI(Dialog::ConfirmClearData, {Guard([this] { ResetData(); })});
}

void ModeDataItem::ResetData() {
  LevelManager::Instance().ResetAnalyticData(m_LevelType);
  // The card stays on screen behind the dialog, so its figures must be read again after the reset.
  UpdateUI();
}

void AnalyticCommonUI::ShowUI() {
  TabUIBase::ShowUI();
  // Cards are made on the first showing, in the order of LevelTypeList, then kept. Later showings
  // only refresh them through Show.
  if (m_ModeItemDic.empty()) {
    for (const int levelType : GameConst::LevelTypeList)
      m_ModeItemDic[levelType] = &m_ItemTemplate(*m_ModeParent);
  }
  for (const auto& [levelType, item] : m_ModeItemDic) item->Show(levelType);
}

void AnalyticDailyUI::ShowUI() {
  TabUIBase::ShowUI();
  const AllDailyRecord& records = LevelManager::Instance().GetDailyRecord();
  // The cup count comes from the daily challenge itself, the other figures from the stored
  // records.
  ShowCount(*m_CupCountText, DailyChallengeManager::Instance().GetCupNum());
  ShowRecords(records, *m_GameCountText, *m_WinRatioText, *m_FastTimeText, *m_AverageTimeText);
  ShowCount(*m_PerfectWinCountText, records.PerfectWinNum());
}

void AnalyticBattleUI::ShowUI() {
  TabUIBase::ShowUI();
  // One copy feeds all the labels, so they describe the same moment.
  const BattleStatistics statistics = BattleManager::Instance().GetAnalyticData();
  ShowCount(*m_HighestLevelText, statistics.highestLevel);
  ShowCount(*m_LongestWinStreakText, statistics.longestWinStreak);
  ShowCount(*m_GameCountText, statistics.gameCount);
  ShowCount(*m_WinCountText, statistics.winCount);
  m_WinRatioText->SetPlainText(statistics.winRatio);
  ShowTime(*m_FastTimeText, statistics.fastTime);
  ShowTime(*m_AverageTimeText, statistics.averageTime);
}

void ProfilePanel::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_ChangeAvatarBtn->AddListener([] { UIManager::Instance().ShowUI(Dialog::ChangeAvatar); });
  m_ChangeNameBtn->AddListener([] { UIManager::Instance().ShowUI(Dialog::ChangeName); });
}

void ProfilePanel::OnStart() {
  EventManager& events = EventManager::Instance();
  // The events carry the new value, so a change made while the panel is open appears without
  // another OnShow.
  events.RegisterEvent(EventName::ChangeAvatar, *this, &ProfilePanel::UpdateAvatar);
  events.RegisterEvent(EventName::ChangeName, *this, &ProfilePanel::UpdateName);
}

void ProfilePanel::OnShow(const BoxedList& param) {
  m_GameMode = param.Get<GameMode>(0).value_or(GameMode::Main);
  UpdatePlayerData();
  InitModeBar();
  // Needs the maps that InitModeBar fills, so it comes last.
  UpdateNowMode(true);
}

void ProfilePanel::UpdatePlayerData() {
  const auto& user = *PlayerManager::Instance().MasterPlayer();
  // Wraps the current values as events, so that showing the panel and a later change go through
  // the same handlers.
  UpdateAvatar({.Name = EventName::ChangeAvatar, .Value = user.AvatarID});
  UpdateName({.Name = EventName::ChangeName, .Value = user.Name});
}

void ProfilePanel::UpdateAvatar(const EventInfo& info) {
  // A value of another type is ignored and the old picture stays; UpdateName treats the name
  // likewise.
  if (const auto id = info.Value.As<int>())
    m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(*id));
}

void ProfilePanel::UpdateName(const EventInfo& info) {
  if (const auto name = info.Value.As<std::string>()) m_NameText->SetPlainText(*name);
}

void ProfilePanel::InitModeBar() {
  if (!m_ModeBarDic.empty()) return;
  m_ModeUIDic = {{GameMode::Main, m_CommonUI}, {GameMode::Daily, m_DailyUI}, {GameMode::Battle, m_BattleUI}};
  for (const GameMode mode : ModeList) {
    ProfileBarItem& bar = m_BarTemplate(*m_ModeBarParent);
    bar.Init(mode, [this](GameMode gameMode) { OnClickBar(gameMode); });
    // Each tab starts unselected with its page hidden, as UpdateNowMode(true) switches on only the
    // current one.
    bar.ShowUI(false);
    m_ModeBarDic[mode] = &bar;
    m_ModeUIDic[mode]->HideUI();
  }
}

// Works on the current m_GameMode. Selecting calls the page's own ShowUI, which reloads its
// figures, so UpdateModeUI can use this as a refresh.
void ProfilePanel::UpdateNowMode(bool selected) {
  m_ModeBarDic[m_GameMode]->ShowUI(selected);
  CommonUIBase* page = m_ModeUIDic[m_GameMode];
  selected ? page->ShowUI() : page->HideUI();
}

void ProfilePanel::OnClickBar(GameMode gameMode) {
  if (gameMode == m_GameMode) return;
  AudioManager::Instance().PlayClickSound();
  // The old page must be hidden while m_GameMode still names it.
  UpdateNowMode(false);
  m_GameMode = gameMode;
  UpdateNowMode(true);
}

}  // namespace sumweave
