/*
 * Stores each monthly season as a string under its own key, with the current season's id under
 * another. At launch the stored seasons are read in id order, and either the last one goes on or a
 * fresh one begins. A finished battle is then booked into the current season, saved and passed to
 * the rank manager if it gained points, and only after that may the month turn. `m_NowSeasonData`
 * shares its object with the last list entry, so a change through one shows in the other.
 */
#include "game/battle/battle_manager.h"

#include <algorithm>
#include <cstdint>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "game/frame/time_center.h"
#include "game/levels/level_manager.h"
#include "game/rank/rank_manager.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char NowSeasonID[] = "NowSeasonID";
constexpr char BattleSeasonData[] = "BattleSeasonData_{}";
}  // namespace Const

// A thousand years of seasons.
constexpr int kMaxSeasonID = 12'000;

// Without a believable stored id, the seasons themselves tell which is the last.
int FindNowSeasonID() {
  const int stored = PlayerPrefsUtil::GetInt(Const::NowSeasonID, -1);
  // The default of -1 fails this check, so a missing id and an absurd one are treated alike, and a
  // huge value cannot make the loading loop in `OnInit` run on.
  if (stored >= 0 && stored <= kMaxSeasonID) return stored;
  // The search stops at the first gap: with seasons 0, 1, 2 and 4 stored it gives 2. With none
  // stored it gives 0, the id of the first season.
  int id = 0;
  while (PlayerPrefsUtil::Exists(BattleManager::GetSaveKey(id + 1))) ++id;
  PlayerPrefsUtil::SetInt(Const::NowSeasonID, id);
  return id;
}

}  // namespace

void BattleManager::OnInit() {
  // The clock ticks as it starts, so it must be running before this manager, still without a season, listens.
  const DateTime month = TimeCenter::Instance().GetNowMonth();
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this, &BattleManager::UpdateDate);
  RankManager::Instance().InitBattleData();

  const int nowID = FindNowSeasonID();
  for (int id = 0; id <= nowID; ++id) {
    // This is overwritten even with null, so after the loop it tells whether the last id could be
    // read. If season 3 of 0 to 3 is unreadable, the list holds the others and a fresh season 3
    // begins below.
    m_NowSeasonData = GetData(id);
    if (m_NowSeasonData) m_SeasonDataList.push_back(m_NowSeasonData);
  }
  if (m_NowSeasonData) {
    // The month turns first: a battle that an earlier run left unfinished in a month that is over stays there
    // as played and unfinished, and only one of the current month is booked as lost.
    UpdateSeason();
    if (const auto abandoned = GameResume())
      LevelManager::Instance().BattleFailure(abandoned, GameResult::kLeft);
  } else {
    BeginSeason(std::make_shared<BattleSeasonData>(nowID, month));
  }
  RankManager::Instance().UpdateBattleData();
}

std::string BattleManager::GetSaveKey(int id) { return fmt::format(Const::BattleSeasonData, id); }

std::shared_ptr<BattleSeasonData> BattleManager::GetData(int id) {
  const auto season = BattleSeasonData::GetData(PlayerPrefsUtil::GetString(GetSaveKey(id)));
  // One that names another id would be saved over that season.
  return season && season->ID() == id ? season : nullptr;
}

void BattleManager::SaveData(const BattleSeasonData& seasonData) {
  PlayerPrefsUtil::SetString(GetSaveKey(seasonData.ID()), seasonData.ToString());
}

BattleStatistics BattleManager::GetAnalyticData() const {
  const auto [winNum, lostNum] = GetWinLostNum();
  // The ratio is cut, not rounded: 2 wins and 1 loss give "66%".
  BattleStatistics statistics{.gameCount = winNum + lostNum,
                              .winCount = winNum,
                              .winRatio = fmt::format("{}%", static_cast<int>(GetWinRatio() * 100))};
  // Seconds are summed over all seasons in 64 bits and narrowed only after the division, so a long
  // history does not overflow the total.
  std::int64_t totalTime = 0;
  for (const auto& season : m_SeasonDataList) {
    statistics.highestLevel = std::max(statistics.highestLevel, season->Level());
    statistics.longestWinStreak = std::max(statistics.longestWinStreak, season->MaxWinStreakLevel());
    const int fastTime = season->AllRecord().FastTime();
    // A time of 0 stands for no win, so it must neither beat a real time nor keep the first real
    // one out.
    if (fastTime > 0 && (statistics.fastTime == 0 || fastTime < statistics.fastTime))
      statistics.fastTime = fastTime;
    for (const auto& win : season->AllRecord().WinList()) totalTime += win->UseTime;
  }
  if (winNum > 0) statistics.averageTime = static_cast<int>(totalTime / winNum);
  return statistics;
}

float BattleManager::GetWinRatio() const {
  const auto [winNum, lostNum] = GetWinLostNum();
  // Testing the wins also covers the case of no battles at all, where the division would be 0 by
  // 0.
  return winNum > 0 ? static_cast<float>(winNum) / static_cast<float>(winNum + lostNum) : 0;
}

BattleLevelRequest BattleManager::GetNextLevelData() const {
  BattleLevelRequest request = m_NowSeasonData->GetNextLevelData();
  const auto [winNum, lostNum] = GetWinLostNum();
  // The season counted only its own battles; this puts the count of all seasons in its place. The
  // board size and the used levels remain those of the current season.
  request.gameCount = winNum + lostNum;
  return request;
}

WinLostNum BattleManager::GetWinLostNum() const {
  WinLostNum total;
  for (const auto& season : m_SeasonDataList) {
    const auto [winNum, lostNum] = season->AllRecord().GetWinLostNum();
    total.winNum += winNum;
    total.lostNum += lostNum;
  }
  return total;
}

void BattleManager::GamePause(const std::shared_ptr<LevelRecord>& levelRecord) {
  BattleSeasonData& season = *m_NowSeasonData;
  season.GamePause(levelRecord);
  SaveData(season);
  // Counted in memory, a battle still being played would show as lost meanwhile.
  season.GameResume();
}

std::shared_ptr<LevelRecord> BattleManager::GameResume() {
  auto record = m_NowSeasonData->GameResume();
  // Saving right after the removal keeps the next launch from finding the same battle and booking
  // it a second time.
  if (record) SaveData(*m_NowSeasonData);
  return record;
}

void BattleManager::GameOver(const std::shared_ptr<LevelRecord>& record, int formulaCount) {
  BattleSeasonData& season = *m_NowSeasonData;
  const int gain = season.GameOver(record, formulaCount);
  SaveData(season);
  if (gain > 0) {
    const auto gameCount = static_cast<float>(season.AllRecord().AllList().size());
    RankManager::Instance().GainExp(gain, gameCount, season.Level(), season.Score());
  }
  // This comes last so that a battle played across the turn of the month counts for the season it
  // began in. It may replace the current season, so `season` must not be used after it.
  UpdateSeason();
}

// A new season inherits the offer from the one before. If a streak of 5 broke just before the
// month turned, both seasons hold the offer of 5 and both are restored and saved here.
void BattleManager::KeepWinStreak(BattleSeasonData& seasonData) {
  if (&seasonData != m_NowSeasonData.get()) {
    seasonData.KeepWinStreak();
    SaveData(seasonData);
  }
  m_NowSeasonData->KeepWinStreak();
  SaveData(*m_NowSeasonData);
}

void BattleManager::UpdateDate() {
  if (!SceneController::Instance().IsInGame()) UpdateSeason();
}

void BattleManager::UpdateSeason() {
  const DateTime month = TimeCenter::Instance().GetNowMonth();
  // The months are compared for equality only, so a clock that moves back to an earlier month
  // begins a new season too.
  if (month == m_NowSeasonData->Date()) return;
  CreateNewSeason(month);
  EventManager::Instance().TriggerEvent(EventName::UpdateSeasonData);
}

// After unlocking, season 4 is followed by season 5. Before that, the new season takes id 4 again
// and overwrites the stored one, so ids stay without gaps. The old season outlives its removal
// from the list because `m_NowSeasonData` still holds it while its streaks are read.
void BattleManager::CreateNewSeason(DateTime monthDate) {
  // A season from before battle was unlocked holds nothing worth keeping.
  const bool keepsLast = PlayerModule::IsBattleUnlocked();
  if (!keepsLast) m_SeasonDataList.pop_back();
  auto season = std::make_shared<BattleSeasonData>(m_NowSeasonData->ID() + (keepsLast ? 1 : 0), monthDate);
  season->SetLastSeasonData(m_NowSeasonData->WinStreakLevel(), m_NowSeasonData->LastWinStreakLevel());
  BeginSeason(std::move(season));
}

// Memory and storage are both up to date before the rank manager hears of the season. The stored
// id is what `FindNowSeasonID` reads at the next launch.
void BattleManager::BeginSeason(std::shared_ptr<BattleSeasonData> season) {
  m_NowSeasonData = season;
  m_SeasonDataList.push_back(season);
  PlayerPrefsUtil::SetInt(Const::NowSeasonID, season->ID());
  SaveData(*season);
  RankManager::Instance().BattleSeasonStart(*season);
}

}  // namespace sumweave
