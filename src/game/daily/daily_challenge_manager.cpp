/*
 * Keeps the calendar's months in a map sorted by date, each under the first of its month, and
 * moves them along with the clock. A check every second does nothing until the date changes; then
 * the loaded months are updated and the missing ones of the window are read or created. Each
 * change to a month is saved under its own key, together with a list of the months worth reading
 * again at the next start.
 */
#include "game/daily/daily_challenge_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "game/economy/reward_center.h"
#include "game/frame/time_center.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char MonthKeyList[] = "MonthKeyList";
constexpr char DailyMonthData[] = "DailyMonthData_{}_{}";
constexpr int MaxMonthNum = 12;
DateTime MinMonthDate() { return {2024, 1, 1}; }
}  // namespace Const

std::string GetSaveKey(DateTime month) {
  return fmt::format(Const::DailyMonthData, month.Year(), month.Month());
}

}  // namespace

void DailyChallengeManager::OnInit() {
  // Must come first: AddMonth uses m_NowDate to decide which days of a loaded month are open.
  UpdateDate();
  for (const std::string& entry : PlayerPrefsUtil::GetStringList(Const::MonthKeyList)) {
    const auto yearAndMonth = SplitUtil::SplitVector<2>(entry);
    if (!yearAndMonth) continue;
    const auto date = DateTime::FromDate(yearAndMonth->front(), yearAndMonth->back(), 1);
    if (date && *date >= Const::MinMonthDate()) AddMonth(*date);
  }
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this,
                                         &DailyChallengeManager::UpdateDate);
}

DailyChallengeManager::Today DailyChallengeManager::GetTodayData() const {
  // Not null once OnInit has run, since CompleteWindow adds the month of m_NowDate on every change
  // of date.
  const auto month = FindMonthData(m_NowDate);
  return {month->DayList[m_NowDate.Day() - 1], month};
}

DailyChallengeManager::Months DailyChallengeManager::GetNowMonthList() const {
  const DateTime startMonth = GetStartMonth();
  Months months;
  for (const auto& [date, month] : m_AllMonthList) {
    // The upper bound matters when the clock has been set back, as the map may then hold later
    // months.
    if (date >= startMonth && date <= m_NowDate) months.push_back(month);
  }
  return months;
}

DailyChallengeManager::Months DailyChallengeManager::GetCupMonthList() const {
  const DateTime startMonth = GetStartMonth();
  Months months;
  for (const auto& [date, month] : m_AllMonthList) {
    const bool hasCup = month->MonthState != DailyMonthState::None;
    if (date <= m_NowDate && (date >= startMonth || hasCup)) months.push_back(month);
  }
  std::ranges::reverse(months);
  return months;
}

int DailyChallengeManager::GetCupNum() const {
  return static_cast<int>(std::ranges::count_if(
      m_AllMonthList, [](const auto& entry) { return entry.second->MonthState != DailyMonthState::None; }));
}

std::shared_ptr<DailyMonthData> DailyChallengeManager::FindMonthData(DateTime dateTime) const {
  const auto found = m_AllMonthList.find(dateTime.FirstOfMonth());
  return found != m_AllMonthList.end() ? found->second : nullptr;
}

void DailyChallengeManager::LevelComplete(const DailyDayData& dayData) {
  const auto month = FindMonthData(dayData.Date);
  if (!month) return;
  month->LevelComplete(dayData.Date.Day());
  SaveMonthData(*month);
}

void DailyChallengeManager::GainMonthReward(DailyMonthData& monthData) {
  // The state moves on before anything is paid, so a second call for the same month stops here.
  if (!monthData.GainReward()) return;
  RewardCenter::GainDailyMonthReward();
  SaveMonthData(monthData);
}

void DailyChallengeManager::SaveMonthData(const DailyMonthData& monthData) {
  PlayerPrefsUtil::SetString(GetSaveKey(monthData.Date), monthData.ToString());
  SaveMonthKeyList();
}

void DailyChallengeManager::DailyTest() {
  for (const auto& month : GetNowMonthList()) {
    month->DailyTest(m_NowDate);
    SaveMonthData(*month);
  }
}

void DailyChallengeManager::UpdateDate() {
  const DateTime today = std::max(TimeCenter::Instance().GetNowDate(), Const::MinMonthDate());
  if (today == m_NowDate) return;
  // Set before CompleteWindow, which takes both the window and the state of new days from it.
  m_NowDate = today;
  for (const auto& [date, month] : m_AllMonthList) month->UpdateDate(today);
  CompleteWindow();
}

DateTime DailyChallengeManager::GetStartMonth() const {
  // Twelve months including the current one: June 2025 goes back 11 to July 2024. March 2024 would
  // give April 2023 and is raised to January 2024.
  return std::max(m_NowDate.FirstOfMonth().AddMonths(1 - Const::MaxMonthNum), Const::MinMonthDate());
}

void DailyChallengeManager::AddMonth(DateTime monthDate) {
  auto& month = m_AllMonthList[monthDate];
  // A new key starts with a null pointer, which is filled here. A month already in the map is not
  // read again, so pointers handed out earlier still refer to the live data.
  if (!month) month = DailyMonthData::GetMonthData(monthDate, m_NowDate, GetSaveKey(monthDate));
}

void DailyChallengeManager::CompleteWindow() {
  const DateTime startMonth = GetStartMonth();
  for (DateTime month = m_NowDate.FirstOfMonth(); month >= startMonth; month = month.AddMonths(-1))
    AddMonth(month);
}

void DailyChallengeManager::SaveMonthKeyList() const {
  std::vector<std::string> keys;
  for (const auto& [date, month] : m_AllMonthList) {
    // Months without a solved day can be left out: the window recreates its own, and older ones
    // have nothing to keep.
    if (month->HasPassed())
      keys.push_back(SplitUtil::JoinFields(SplitChar::Level1, date.Year(), date.Month()));
  }
  PlayerPrefsUtil::SetStringList(Const::MonthKeyList, keys);
}

}  // namespace sumweave
