/*
 * Fills the collection page and the enlarged cup that opens over it. Each showing rereads the cup
 * months and battle seasons, cuts each list into years, and lets a year block build its own grid
 * of months. Two tabs switch between the daily and the battle page, with m_GameMode naming the
 * selected one. Tapping a won cup hands its date, world position and scale to CollectionShowPanel,
 * which grows the cup from that spot and sends it back there on closing.
 */
#include "screens/profile/collection_panel.h"

#include "engine/ui/label.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_season_data.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_month_data.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "screens/battle/badge_ui.h"
#include "screens/daily/stamp_ui.h"

namespace sumweave {
namespace {

// At this scale the 852 by 622 rect of the enlarged cup measures about 243 by 177, which fits the
// 300 by 240 cup on the shelf.
constexpr float kEnlargeScale = 0.285f;
constexpr Vec2 kBadgePos{0, 36};
constexpr float kBadgeScale = 0.55f;

// Cuts a list of months, newest first, into runs of one calendar year each.
template <class Data, class Year>
void ShowByYear(const std::vector<std::shared_ptr<Data>>& months, Node& parent,
                const ViewTemplate<Year>& yearTemplate, auto dateOf) {
  for (Node* old : parent.Children()) old->Destroy();
  size_t start = 0;
  // Only neighbours are compared, so a list out of order would give one year several blocks.
  // February 2026, January 2026, December 2025 gives the runs [0, 2) and [2, 3); an empty list
  // gives no block.
  while (start < months.size()) {
    const int year = dateOf(*months[start]).Year();
    size_t end = start + 1;
    while (end < months.size() && dateOf(*months[end]).Year() == year) ++end;
    yearTemplate(parent).Show(std::span(months).subspan(start, end - start));
    start = end;
  }
}

}  // namespace

// Call once per bar, as each call adds another listener. The listener reads m_GameMode when
// clicked, so it reports the mode last passed to Show.
void ModeBarItem::Init(float width, float height, float x, std::function<void(GameMode)> clickAction) {
  GetNode().SetSize({width, height}).SetAnchoredPosition({x, 0});
  m_ClickAction = std::move(clickAction);
  m_Btn->AddListener([this] { Call(m_ClickAction, m_GameMode); });
}

void ModeBarItem::Show(GameMode gameMode, bool isSelected) {
  m_GameMode = gameMode;
  GetNode().SetActive(true);
  const std::string name = LanguageController::Instance().GetModeName(gameMode, true);
  m_SelectedText->SetPlainText(name);
  m_UnselectedText->SetPlainText(name);
  m_SelectedText->GetNode().SetActive(isSelected);
  m_UnselectedText->GetNode().SetActive(!isSelected);
}

void MonthCupItem::OnStart() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

void MonthCupItem::Show(std::shared_ptr<DailyMonthData> monthData, Vec2 position) {
  m_MonthData = std::move(monthData);
  GetNode().SetActive(true).SetAnchoredPosition(position);
  const bool isWon = m_MonthData->MonthState != DailyMonthState::None;
  m_StampUI->Show(*m_MonthData, StampUI::kOnShelf);
  // A month not won can't be opened; OnClickBtn tests the same state again.
  m_Btn->SetEnable(isWon);
  m_MonthText->SetPlainText(LanguageController::Instance().GetMonthString(m_MonthData->Date.Month()));
}

void MonthCupItem::OnClickBtn() {
  if (!m_MonthData || m_MonthData->MonthState == DailyMonthState::None) return;
  AudioManager::Instance().PlayClickSound();
  // The order matters: CollectionShowPanel::OnShow reads date, position and scale by index 0, 1
  // and 2.
  UIManager::Instance().ShowUI(Panel::CollectionShow,
                               {m_MonthData->Date, m_Btn->GetNode().WorldPosition(), kEnlargeScale});
}

void BattleMonthItem::Show(const std::shared_ptr<BattleSeasonData>& seasonData, Vec2 position) {
  GetNode().SetActive(true).SetAnchoredPosition(position);
  m_BadgeUI->Show(seasonData->Level(), seasonData->NowBadgeConfig().ID, kBadgePos, kBadgeScale, false, true);
  m_MonthText->SetPlainText(LanguageController::Instance().GetMonthString(seasonData->Date().Month()));
}

template <class Data, class Item>
void YearItem<Data, Item>::Show(std::span<const std::shared_ptr<Data>> run) {
  GetNode().SetActive(true);
  // front() below needs at least one month; an empty run leaves the block's old content in place.
  if (run.empty()) return;
  // Date is a field of the daily data but a method of the season data, so only the branch that
  // fits Data may be compiled.
  if constexpr (std::is_same_v<Data, DailyMonthData>) {
    m_YearText->SetPlainText(std::to_string(run.front()->Date.Year()));
  } else {
    m_YearText->SetPlainText(std::to_string(run.front()->Date().Year()));
  }
  const int count = static_cast<int>(run.size());
  // Rounds up to whole rows: 7 months give 7 / 3 = 2 full rows and one more, so 3 rows and a
  // height of 972.
  const int rows = count / ColumnCount + (count % ColumnCount != 0 ? 1 : 0);
  const float height = static_cast<float>(rows) * Interval.y;
  m_MonthParent->SetSize({Width, height});
  // The grid hangs below the year's banner, so its y is negative and subtracting it adds the
  // banner's height: with y at -96, three rows make 972 + 96 = 1068.
  GetNode().SetSize({Width, height - m_MonthParent->AnchoredPosition().y});
  for (Item* item : m_MonthList) item->GetNode().Destroy();
  m_MonthList.clear();
  for (int i = 0; i < count; ++i) {
    // Fills rows from the left and downwards: i = 4 is column 1 of row 1, at (323, -324).
    const Vec2 position{static_cast<float>(i % ColumnCount) * Interval.x,
                        -static_cast<float>(i / ColumnCount) * Interval.y};
    Item& item = m_MonthTemplate(*m_MonthParent);
    item.Show(run[i], position);
    m_MonthList.push_back(&item);
  }
}

// Show is defined in this source, so the pairs used elsewhere are instantiated here for the
// linker.
template class YearItem<DailyMonthData, MonthCupItem>;
template class YearItem<BattleSeasonData, BattleMonthItem>;

void CollectionPanel::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
}

void CollectionPanel::OnShow(const BoxedList& param) {
  m_GameMode = param.Get<GameMode>(0).value_or(GameMode::Daily);
  // There are pages for these two modes only. Another mode would make m_ModeUIDic[] insert a null
  // node, which UpdateNowMode would dereference.
  if (m_GameMode != GameMode::Battle) m_GameMode = GameMode::Daily;
  AnalyticTools::ShowCollection(true);
  UpdateDailyUI();
  UpdateBattleUI();
  InitModeBar();
  // An earlier showing may have left either tab selected, so both are cleared before the wanted
  // one is switched on.
  for (const auto& [mode, bar] : m_ModeBarDic) {
    bar->Show(mode, false);
    m_ModeUIDic[mode]->SetActive(false);
  }
  UpdateNowMode(true);
}

void CollectionPanel::OnClose(Sequence*) { AnalyticTools::ShowCollection(false); }

void CollectionPanel::UpdateDailyUI() {
  ShowByYear(DailyChallengeManager::Instance().GetCupMonthList(), *m_YearParent, m_DailyYearTemplate,
             [](const DailyMonthData& month) { return month.Date; });
}

void CollectionPanel::UpdateBattleUI() {
  ShowByYear(BattleManager::Instance().GetSeasonList(), *m_BattleYearParent, m_BattleYearTemplate,
             [](const BattleSeasonData& season) { return season.Date(); });
}

void CollectionPanel::InitModeBar() {
  // The tabs are built on the first showing and kept; later ones find the map filled.
  if (!m_ModeBarDic.empty()) return;
  m_ModeUIDic = {{GameMode::Daily, m_DailyUIObj}, {GameMode::Battle, m_BattleUIObj}};
  const Vec2 strip = m_ModeContent->Size();
  const float width = strip.x / static_cast<float>(ModeList.size());
  m_SelectedRect->SetSize({width, strip.y});
  for (size_t i = 0; i < ModeList.size(); ++i) {
    ModeBarItem& bar = m_BarTemplate(*m_ModeBarParent);
    // Spreads the tabs evenly about the strip's middle: a strip of 760 with two tabs gives a width
    // of 380 and x of -190 and 190.
    bar.Init(width, strip.y, (width - strip.x) / 2 + static_cast<float>(i) * width,
             [this](GameMode mode) { OnClickBar(mode); });
    bar.Show(ModeList[i], false);
    m_ModeBarDic[ModeList[i]] = &bar;
    m_ModeUIDic[ModeList[i]]->SetActive(false);
  }
}

// Acts on whatever m_GameMode holds, so the old tab must be switched off before the field changes
// and the new one on after it. The highlight moves only on selecting.
void CollectionPanel::UpdateNowMode(bool selected) {
  ModeBarItem& bar = *m_ModeBarDic[m_GameMode];
  bar.Show(m_GameMode, selected);
  m_ModeUIDic[m_GameMode]->SetActive(selected);
  if (selected) m_SelectedRect->SetWorldPosition(bar.GetPos());
}

void CollectionPanel::OnClickBar(GameMode gameMode) {
  if (gameMode == m_GameMode) return;
  AudioManager::Instance().PlayClickSound();
  UpdateNowMode(false);
  m_GameMode = gameMode;
  UpdateNowMode(true);
}

void CollectionShowPanel::OnCreate() {
  m_ContinueBtn->AddListener([this] { CloseSelf(); });
}

void CollectionShowPanel::OnShow(const BoxedList& param) {
  const auto date = param.Get<DateTime>(0);
  // Without a date there is no month to show, whereas a missing position or scale has a default.
  if (!date) return CloseSelf();
  m_StartPos = param.Get<Vec2>(1).value_or(Vec2{});
  m_StartScale = param.Get<float>(2).value_or(kEnlargeScale);
  m_StampUI->Show(date->Year(), date->Month(), true, StampUI::kFullSize);
  // As each language writes a month of a year: "February 2026", "2026年2月".
  if (m_MonthText)
    m_MonthText->SetPlainText(Translate(
        "k_year_month", LanguageController::Instance().GetMonthString(date->Month()), date->Year()));
  // Puts the rect over the tapped cup first, so that the tweens below start from there. Both last
  // kMoveTime, so the cup reaches its place and full size together.
  m_ShowRect->SetWorldPosition(m_StartPos).SetScale(m_StartScale);
  Sequence(*m_ShowRect)
      .Append(TweenAnchoredPosition(*m_ShowRect, kShowPos, kMoveTime))
      .Join(TweenScale(*m_ShowRect, 1, kMoveTime));
}

// Plays the opening move backwards. The start was kept as a world position, so the way back uses a
// world tween, inserted at time 0 of the closing sequence.
void CollectionShowPanel::OnClose(Sequence* sequence) {
  const Tween back = Sequence(*m_ShowRect)
                         .Append(TweenWorldPosition(*m_ShowRect, m_StartPos, kMoveTime))
                         .Join(TweenScale(*m_ShowRect, m_StartScale, kMoveTime));
  if (sequence) sequence->Insert(0, back);
}

}  // namespace sumweave
