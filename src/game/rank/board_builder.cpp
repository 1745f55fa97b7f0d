/*
 * Turns the band tables into rows of rivals, adds the user's row, and numbers the finished board
 * before returning it. The week and the month share CreateSeason and differ in the plan they pass
 * and the table they draw from. A rival that the all-time board does not supply comes from
 * PlayerManager with a reserved UID and name, so building a board also adds to the stored list of
 * used UIDs. Storing the board itself is left to the caller.
 */
#include "game/rank/board_builder.h"

#include "game/rank/player_manager.h"
#include "game/rank/rank_config.h"

namespace sumweave::BoardBuilder {
namespace {

using GameConst::RankCompetitorCount;

constexpr int kDaysPerWeek = 7;
// A board built this soon after its season began shows nobody as having scored.
constexpr TimeSpan kEarlyTime = TimeSpan::FromMinutes(10);
// The places after this one start without a score, so that the user's first win passes somebody.
constexpr int kLastScoringPlace = 98;

// The functions below fill this with designated initializers, which must follow the order of the
// fields.
struct SeasonPlan {
  RankType mode;
  DateTime startDate;
  DateTime endDate;
  int dayNum;  // the days of gains that the rivals have behind them
  // Keyed by place; a place without an entry gets a new rival.
  RankTotalData::PlacedPlayers keptPlayers;
  int masterScore = 0;
  int masterExp = 0;
};

template <class Config>
std::shared_ptr<RankSeasonData> CreateSeason(const SeasonPlan& plan, DateTime nowTime) {
  auto& players = PlayerManager::Instance();
  // A build exactly ten minutes after the start still counts as early.
  const bool isEarly = nowTime - plan.startDate <= kEarlyTime;
  const int dayLimit = RankSeasonData::GetDayLimit(plan.startDate, plan.endDate);

  RankBoard::Rows rows;
  for (int place = 1; place <= RankCompetitorCount; ++place) {
    // Also drawn for the places after 98: their score is replaced below, but they keep the target.
    const RankInitData start = Config::GetConfig(place).GetInitData(place, isEarly);
    const int score = place <= kLastScoringPlace ? start.score : RankSeasonData::GetBaseScore(plan.mode);
    const auto kept = plan.keptPlayers.find(place);
    auto rival = kept != plan.keptPlayers.end() ? kept->second : players.CreateEnemy(true);
    rows.push_back(std::make_shared<RankUserData>(plan.mode, std::move(rival), start.highestScore, dayLimit,
                                                  plan.dayNum, score, 0));
  }
  // The board's constructor finds this row by its IsMaster flag and cannot do without it.
  rows.push_back(std::make_shared<RankUserData>(plan.mode, players.MasterPlayer(), RankUserData::kNone,
                                                dayLimit, plan.dayNum, plan.masterScore, plan.masterExp));

  auto season = std::make_shared<RankSeasonData>(plan.mode, plan.startDate, plan.endDate, std::move(rows));
  season->UpdateRank();
  return season;
}

}  // namespace

std::shared_ptr<RankTotalData> CreateTotal() {
  auto& players = PlayerManager::Instance();
  RankBoard::Rows rows;
  for (int place = 1; place <= RankCompetitorCount; ++place) {
    // Place 1 draws 3450 to 3500, and places 4 and 5 both draw 3300 to 3350, so the rows are not
    // in order until UpdateRank has run.
    const int score = RankConfig_DoctorHat::GetConfig(place).GetTotalInitData();
    rows.push_back(std::make_shared<RankUserData>(RankType::DoctoralHat, players.CreateEnemy(true), score));
  }
  rows.push_back(std::make_shared<RankUserData>(RankType::DoctoralHat, players.MasterPlayer(), 0));

  auto total = std::make_shared<RankTotalData>(RankType::DoctoralHat, std::move(rows), std::vector<int>());
  total->UpdateRank();
  return total;
}

std::shared_ptr<RankSeasonData> CreateWeek(const RankTotalData& total, DateTime nowTime) {
  // With Sunday as 0, Monday gives (1 + 6) % 7 = 0 and Sunday (0 + 6) % 7 = 6, which makes Sunday
  // the last day of the week.
  const int daysSinceMonday = (nowTime.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  const DateTime monday = nowTime.Date().AddDays(-daysSinceMonday).WithKind(DateTimeKind::Local);
  return CreateSeason<RankConfig_DoctorHat>({.mode = RankType::DoctoralHat,
                                             .startDate = monday,
                                             .endDate = monday.AddDays(kDaysPerWeek),
                                             .dayNum = daysSinceMonday,
                                             .keptPlayers = total.GetKeepDic()},
                                            nowTime);
}

std::shared_ptr<RankSeasonData> CreateMonth(const RankTotalData& total, DateTime monthDate, DateTime nowTime,
                                            int level, int exp) {
  // The day of the month serves as dayNum, so a month built on its first day has 1 there, where a
  // week built on Monday has 0.
  return CreateSeason<RankConfig_Battle>({.mode = RankType::Battle,
                                          .startDate = monthDate,
                                          .endDate = monthDate.AddMonths(1),
                                          .dayNum = nowTime.Day(),
                                          .keptPlayers = total.GetBattleDic(),
                                          .masterScore = level,
                                          .masterExp = exp},
                                         nowTime);
}

}  // namespace sumweave::BoardBuilder
