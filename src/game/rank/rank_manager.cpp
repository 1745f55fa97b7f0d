/*
 * Keeps the weekly hat board, the monthly battle board and the all-time hat board, and leads each
 * season into the next. When a season ends with a reward, its board stays current, so that the
 * result can be shown, and the new one is held until UpdateNewSeason swaps it in; without a reward
 * the new board takes over at once. The week ends by the clock, the month when BattleSeasonStart
 * is called with another date. Lookups go through GetUnlockedSeason, which creates a missing
 * season, so even a getter may write to the prefs.
 */
#include "game/rank/rank_manager.h"

#include <algorithm>
#include <utility>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "game/battle/battle_manager.h"
#include "game/economy/player_module.h"
#include "game/economy/reward_center.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/time_center.h"
#include "game/publishing/analytic_tools.h"
#include "game/rank/board_builder.h"
#include "game/rank/player_manager.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char TotalRankData[] = "Common_Total_RankData";
// The name of the season's type fills the gap, so the week and the month keep separate dates.
constexpr char LastUpdateDate[] = "LastUpdate_Date_{}";
}  // namespace Const

// The rivals play on while the app is closed, but only for so long.
constexpr TimeSpan kMinTimeAway = TimeSpan::FromMinutes(10);
// An absence of nine hours counts as four, and one of five minutes as none.
constexpr TimeSpan kMaxTimeAway = TimeSpan::FromHours(4);

DateTime Now() { return TimeCenter::Instance().GetNowTime(); }

bool IsUnlocked(RankType rankType) {
  return rankType == RankType::Battle ? PlayerModule::IsBattleUnlocked()
                                      : PlayerModule::IsCommonRankUnlocked();
}

void LogEnterApp(const RankSeasonData& season) {
  RankManager::ShowLog("EnterApp, RankType_{}, Rank_{}.", EnumName(season.Mode()),
                       season.MasterData()->NowRank);
}

}  // namespace

DateTime RankManager::GetLastUpdateDate(RankType rankType) {
  return PlayerPrefsUtil::GetDateTime(fmt::format(Const::LastUpdateDate, EnumName(rankType)));
}

void RankManager::SetLastUpdateDate(RankType rankType, DateTime nowDate) {
  PlayerPrefsUtil::SetDateTime(fmt::format(Const::LastUpdateDate, EnumName(rankType)), nowDate);
}

void RankManager::OnInit() {
  InitClassicData();
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, *this, &RankManager::UpdateSeason);
}

void RankManager::InitClassicData() {
  // Nothing is loaded while the boards are locked; after the unlock, InitSeason creates the week
  // when it is first needed.
  if (!IsUnlocked(RankType::DoctoralHat)) return;
  auto& players = PlayerManager::Instance();
  m_CommonTotalData = RankTotalData::GetData(RankType::DoctoralHat, players.MasterPlayer(),
                                             PlayerPrefsUtil::GetString(Const::TotalRankData));
  if (m_CommonTotalData) players.RemoveUseName(m_CommonTotalData->GetNameList());
  // Both stored boards have to give up their names before the next two calls, which may create
  // rivals that would otherwise share them.
  LoadSeason(m_Week);
  InitCommonTotal();
  // Replaces a week that ran out while the app was closed, and creates one if none could be read,
  // so the next line has a board to log.
  UpdateCommonData(Now());
  LogEnterApp(*m_Week.current);
}

void RankManager::InitBattleData() {
  // Clearing both also drops a held month, which must not survive a fresh load.
  m_Month.current = m_Month.held = nullptr;
  if (IsUnlocked(RankType::Battle)) LoadSeason(m_Month);
}

void RankManager::UpdateBattleData() {
  // The lookup matters as much as the log: it creates a missing month once the battle data is
  // there.
  if (const Season month = GetUnlockedSeason(RankType::Battle)) LogEnterApp(*month);
}

std::shared_ptr<RankUserData> RankManager::GetUserData(RankType rankType, bool isSeason, int rank) {
  const auto board = GetBoard(rankType, isSeason);
  return board ? board->GetUserData(rank) : nullptr;
}

std::shared_ptr<RankUserData> RankManager::GetMasterData(RankType rankType, bool isSeason) {
  const auto board = GetBoard(rankType, isSeason);
  return board ? board->MasterData() : nullptr;
}

std::string RankManager::GetRemainTime(RankType rankType) {
  const Season season = InitSeason(rankType);
  return season ? LanguageController::Instance().ToTimeStr(season->EndDate() - Now()) : std::string();
}

std::optional<RankChange> RankManager::CanShowRankChange(RankType rankType, bool isSuccess) {
  const Season season = GetUnlockedSeason(rankType);
  if (!season) return std::nullopt;
  const RankChange change{.isRankUp = isSuccess && season->MasterData()->IsRankUp(),
                          .hasRankReward = HasSeasonReward(rankType).has_value()};
  // A waiting reward is enough by itself, even after a lost game.
  if (!change.isRankUp && !change.hasRankReward) return std::nullopt;
  return change;
}

std::optional<int> RankManager::HasSeasonReward(RankType rankType) {
  const Season season = GetUnlockedSeason(rankType);
  // A held season means that the current one is over and has been paid, so its rank is the final
  // one. Without a held season there is nothing to announce.
  if (!season || !GetSeasons(rankType).held) return std::nullopt;
  const int rank = season->MasterData()->NowRank;
  if (RewardCenter::GetRankReward(rankType, rank).empty()) return std::nullopt;
  return rank;
}

bool RankManager::UpdateNewSeason(RankType rankType) {
  Seasons& seasons = GetSeasons(rankType);
  if (!seasons.held) return false;
  // No save is needed, because SaveSeason stored the held season when it began.
  seasons.current = std::exchange(seasons.held, nullptr);
  return true;
}

// A rank video adds to the all-time board alone and a completed level to the week alone; other
// sources change nothing here. The week reaches the all-time board when CreateNewSeason collects
// it.
void RankManager::GainDoctoralHat(int num, int from) {
  if (!IsUnlocked(RankType::DoctoralHat)) return;
  if (from == HatFrom::kRankVideo) {
    InitCommonTotal().GainScore(num);
    SaveCommonTotal();
  } else if (from == HatFrom::kLevelComplete) {
    // Swapped in first, so that the win counts for the new week and not for the finished one.
    UpdateNewSeason(RankType::DoctoralHat);
    InitSeason(RankType::DoctoralHat)->GainScore(num);
    UpdateLastDate(m_Week);
    SaveSeason(m_Week);
    // Weeks are not ended during a game, so this one may have run out meanwhile. Checking after
    // the gain lets the win still count for it.
    UpdateCommonData(Now());
  }
}

void RankManager::GainExp(int num, float gameCount, int level, int exp) {
  if (!IsUnlocked(RankType::Battle)) return;
  UpdateNewSeason(RankType::Battle);
  // InitSeason gives null for the month until the battle manager has its season data, so that has
  // to be loaded before experience is gained.
  InitSeason(RankType::Battle)->GainExp(num, gameCount, level, exp);
  UpdateLastDate(m_Month);
  SaveSeason(m_Month);
}

void RankManager::BattleSeasonStart(const sumweave::BattleSeasonData& battleData) {
  if (!IsUnlocked(RankType::Battle)) return;
  // A finished month that is still waiting to be shown has been paid already.
  UpdateNewSeason(RankType::Battle);
  // A damaged season that is made afresh does not end its month.
  if (m_Month.current && m_Month.current->StartDate() == battleData.Date()) return;
  // PayReward runs before the call, while the old month is still current, and so pays for its
  // final rank. If it gave something, isUpdate is false and the new month is held.
  CreateNewBattle(battleData, Now(), !PayReward(m_Month));
  EventManager::Instance().TriggerEvent(EventName::RankSeasonEnd, RankType::Battle);
}

void RankManager::UpdateSeason() {
  // Boards do not change during a game; GainDoctoralHat catches up on the week after a completed
  // level.
  if (SceneController::Instance().IsInGame()) return;
  UpdateLastDate(m_Week);
  UpdateLastDate(m_Month);
  UpdateCommonData(Now());
}

RankManager::Season RankManager::InitSeason(RankType rankType) {
  if (rankType == RankType::DoctoralHat) {
    // No season has ended here, so there is nothing to pay and the new week becomes current at
    // once.
    if (!m_Week.current) CreateNewSeason(Now(), true);
    return m_Week.current;
  }
  // The battle manager's set-up reads the stored month. Until it has run, a month that seems missing is not.
  const auto battleData = BattleManager::Instance().NowSeasonData();
  if (!m_Month.current && battleData) CreateNewBattle(*battleData, Now(), true);
  return m_Month.current;
}

RankManager::Season RankManager::GetUnlockedSeason(RankType rankType) {
  return IsUnlocked(rankType) ? InitSeason(rankType) : nullptr;
}

std::shared_ptr<RankBoard> RankManager::GetBoard(RankType rankType, bool isSeason) {
  // Looked up for the all-time board too, because this makes both boards null while the type is
  // locked.
  const Season season = GetUnlockedSeason(rankType);
  if (isSeason) return season;
  return season && rankType == RankType::DoctoralHat ? m_CommonTotalData : nullptr;
}

RankTotalData& RankManager::InitCommonTotal() {
  if (!m_CommonTotalData) {
    m_CommonTotalData = BoardBuilder::CreateTotal();
    SaveCommonTotal();
  }
  return *m_CommonTotalData;
}

void RankManager::LoadSeason(Seasons& seasons) {
  auto& players = PlayerManager::Instance();
  seasons.current = RankSeasonData::GetData(seasons.type, players.MasterPlayer(),
                                            PlayerPrefsUtil::GetString(seasons.saveKey));
  // Missing or unreadable text leaves no current season, and InitSeason creates one when it is
  // next asked for.
  if (!seasons.current) return;
  players.RemoveUseName(seasons.current->GetNameList());

  const TimeSpan timeAway = TimeCenter::Instance().GetBackInterval();
  if (timeAway < kMinTimeAway) return;
  // 90 minutes away gives 1.5 hours, and nine hours give 4.
  const auto hours = static_cast<float>(std::min(timeAway, kMaxTimeAway).TotalHours());
  if (seasons.type == RankType::Battle) {
    seasons.current->BackBattle(hours);
  } else {
    seasons.current->BackGame(hours);
  }
  UpdateLastDate(seasons);
  // Stores the gains made while away together with any change of day.
  SaveSeason(seasons);
}

void RankManager::UpdateLastDate(Seasons& seasons) {
  const DateTime today = Now().Date();
  // A clock set back gives a negative difference and changes nothing. After three days away
  // UpdateDate still runs once, since the date then moves straight to today.
  if (!seasons.current || (today - GetLastUpdateDate(seasons.type)).Days() < 1) return;
  SetLastUpdateDate(seasons.type, today);
  seasons.current->UpdateDate();
}

void RankManager::UpdateCommonData(DateTime nowTime) {
  const Season week = GetUnlockedSeason(RankType::DoctoralHat);
  // While a new week is held, the current one remains expired. Without the test for it, the same
  // reward would be paid again at each tick.
  if (!week || m_Week.held || !week->IsExpired(nowTime)) return;
  CreateNewSeason(nowTime, !PayReward(m_Week));
  EventManager::Instance().TriggerEvent(EventName::RankSeasonEnd, RankType::DoctoralHat);
}

// Grants the reward and tells whether there was one. Each call pays again, so it belongs at the
// end of a season and nowhere else.
bool RankManager::PayReward(const Seasons& seasons) {
  return seasons.current &&
         !RewardCenter::GainRankReward(seasons.type, seasons.current->MasterData()->NowRank).empty();
}

void RankManager::CreateNewSeason(DateTime nowTime, bool isUpdate) {
  RankTotalData& total = InitCommonTotal();
  if (m_Week.current) {
    ReportSeasonEnd(m_Week);
    // The finished week has to be collected before CreateWeek asks the all-time board which rivals
    // to keep.
    total.CollectSeasonData(*m_Week.current);
    SaveCommonTotal();
  }
  BeginSeason(m_Week, BoardBuilder::CreateWeek(total, nowTime), isUpdate);
}

void RankManager::CreateNewBattle(const sumweave::BattleSeasonData& battleData, DateTime nowTime,
                                  bool isUpdate) {
  if (m_Month.current) ReportSeasonEnd(m_Month);
  // The month takes rivals from the all-time board as well, so that board is created here if it
  // does not exist yet.
  Season month = BoardBuilder::CreateMonth(InitCommonTotal(), battleData.Date(), nowTime, battleData.Level(),
                                           battleData.Score());
  BeginSeason(m_Month, std::move(month), isUpdate);
}

// Needs a current season, and has to run before BeginSeason can replace it.
void RankManager::ReportSeasonEnd(const Seasons& seasons) {
  const int rank = seasons.current->MasterData()->NowRank;
  AnalyticTools::RankEnd(static_cast<int>(seasons.type), rank);
  ShowLog("RankEnd, RankType_{}, Rank_{}.", EnumName(seasons.type), rank);
}

void RankManager::BeginSeason(Seasons& seasons, Season season, bool isUpdate) {
  // The builder has already counted the days gone by, so today is marked as done and
  // UpdateLastDate leaves the new board alone until tomorrow.
  SetLastUpdateDate(seasons.type, Now().Date());
  (isUpdate ? seasons.current : seasons.held) = std::move(season);
  SaveSeason(seasons);
}

void RankManager::SaveCommonTotal() const {
  // The board must exist; callers reach this after InitCommonTotal has returned or created it.
  PlayerPrefsUtil::SetString(Const::TotalRankData, m_CommonTotalData->ToString());
}

// Only the newest season is stored, so that a relaunch never finds one that has been paid.
void RankManager::SaveSeason(const Seasons& seasons) {
  // Either a held or a current season must be there. With a held one, the finished board is no
  // longer stored, and a relaunch loads the new season as current.
  PlayerPrefsUtil::SetString(seasons.saveKey, (seasons.held ? seasons.held : seasons.current)->ToString());
}

}  // namespace sumweave
