/*
 * Moves the rivals of one hat week or battle month whenever the user wins something or returns
 * after an absence. For a win the user's own row is settled first; PlayRivals then hands each
 * other row a gain scaled by the ratios of its place, and a renumbering closes the round. Rivals
 * gain through RankUserData, which applies their daily limits, so an amount computed here may be
 * cut there. GetData rebuilds a stored season and refuses text whose dates or rows do not fit.
 */
#include "game/rank/rank_season_data.h"

#include <algorithm>

#include "common/saturating.h"
#include "common/split_util.h"
#include "engine/core/engine.h"
#include "game/rank/rank_config.h"
#include "game/rank/rank_manager.h"

namespace sumweave {
namespace {

// The share of the user's hats with which a chasing rival answers, before its band's ratio.
constexpr float kMinAnswerShare = 0.3f;
constexpr float kMaxAnswerShare = 0.7f;
// Every so many battles of the user take 1 off a chasing rival's ratio.
constexpr float kBattlesPerRatio = 100;
constexpr float kHatsPerHourAway = 2;
constexpr float kExpPerHourAway = 10;

// A day is spared either way, for the hours that a change of time zone can add or take.
bool IsSeasonLength(RankType mode, TimeSpan length) {
  const double days = length.TotalDays();
  // Months have 28 to 31 days and a week has 7, so with the spared day the bounds are 27 to 32 and
  // 6 to 8, ends included.
  return mode == RankType::Battle ? days >= 27 && days <= 32 : days >= 6 && days <= 8;
}

}  // namespace

RankSeasonData::RankSeasonData(RankType mode, DateTime startDate, DateTime endDate, Rows rankList)
    : RankBoard(mode, std::move(rankList)), m_StartDate(startDate), m_EndDate(endDate) {}

std::shared_ptr<RankSeasonData> RankSeasonData::GetData(RankType mode,
                                                        const std::shared_ptr<const Player>& master,
                                                        std::string_view selfString) {
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level5, false);
  if (parts.size() != 3) return nullptr;
  const auto startDate = DateTime::ParseBinary(parts[0]);
  const auto endDate = DateTime::ParseBinary(parts[1]);
  // This also refuses an end that lies before its start, since the difference is then negative.
  if (!startDate || !endDate || !IsSeasonLength(mode, *endDate - *startDate)) return nullptr;
  // The dates have to be read first, because the rows' daily limits follow from the season's
  // length.
  auto rows = ReadRows(mode, false, GetDayLimit(*startDate, *endDate), master, parts[2]);
  if (!rows) return nullptr;

  auto season = std::make_shared<RankSeasonData>(mode, *startDate, *endDate, std::move(*rows));
  // The user's place decides the reward, and the scores still tell what it is.
  if (!season->GetUserData(season->m_MasterData->NowRank)) season->UpdateRank();
  return season;
}

std::string RankSeasonData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level5, m_StartDate.ToBinary(), m_EndDate.ToBinary(), WriteRows());
}

int RankSeasonData::GetDayLimit(DateTime startDate, DateTime endDate) {
  // Adding 1 rounds an odd count up: 7 days give 4, 30 give 15 and 31 give 16.
  return ((endDate - startDate).Days() + 1) / 2;
}

void RankSeasonData::UpdateRank() {
  // A user who has not scored yet passes nobody.
  NumberRows(GetBaseScore(m_Mode) + 1);
  RankManager::ShowLog("RankUpdate_Master, RankType_{}, LastRank_{}, NowRank_{}.", EnumName(m_Mode),
                       m_MasterData->LastRank, m_MasterData->NowRank);
}

template <class Play>
void RankSeasonData::PlayRivals(Play play) {
  // Places stay fixed while the loop runs, so each rival is judged by the place it held before
  // this round. Numbering inside the loop would let early gains change the bands of later rivals.
  for (const auto& row : m_RankList) {
    if (row != m_MasterData) play(*row);
  }
  UpdateRank();
}

void RankSeasonData::GainScore(int num) {
  // The user's score goes first, because IsChasing compares each rival with the new total.
  m_MasterData->AddScore(num);
  const auto hats = static_cast<float>(num);
  PlayRivals([&](RankUserData& rival) {
    const auto& band = RankConfig_DoctorHat::GetConfig(rival.NowRank);
    if (IsChasing(rival)) {
      const float ratio = band.GetBaseScoreRatio();
      const float share = Rng().Range(kMinAnswerShare, kMaxAnswerShare);
      // Rounding up turns any positive product into at least 1 hat: ratio 1, 9 hats and share 0.5
      // make 4.5, so 5.
      const int add = CeilToInt(ratio * hats * share);
      RankManager::ShowLog("GainHat, User_{}, NowRank_{}, BaseRatio_{}, Ratio_{}, AddHat_{}",
                           rival.User->Name, rival.NowRank, ratio, share, add);
      rival.AddScore(add);
    } else {
      const int add = CeilToInt(band.HighestScoreRatio * hats);
      RankManager::ShowLog("GainHat, User_{}, NowRank_{}, AddHat_{}", rival.User->Name, rival.NowRank, add);
      rival.AddScore(add);
    }
  });
}

void RankSeasonData::GainExp(int num, float gameCount, int level, int exp) {
  // Both values are set, not added, as the caller passes where the user now stands. Score is the
  // level here, so IsChasing compares levels and ignores the points inside them.
  m_MasterData->UpdateScore(level, exp);
  const auto points = static_cast<float>(num);
  PlayRivals([&](RankUserData& rival) {
    const auto& band = RankConfig_Battle::GetConfig(rival.NowRank);
    if (IsChasing(rival)) {
      const float ratio = band.GetBaseExpRatio();
      // A ratio of 0.75 falls to 0.5 after 25 battles, so 20 points bring the rival 10. From 75
      // battles on the floor of 0 holds, and AddExp ignores a gain of 0.
      const int add = CeilToInt(std::max(ratio - gameCount / kBattlesPerRatio, 0.0f) * points);
      RankManager::ShowLog("GainExp, User_{}, NowRank_{}, BaseRatio_{}, AddExp_{}", rival.User->Name,
                           rival.NowRank, ratio, add);
      rival.AddExp(add);
    } else {
      const int add = CeilToInt(band.HighestExpRatio * points);
      RankManager::ShowLog("GainExp, User_{}, NowRank_{}, AddExp_{}", rival.User->Name, rival.NowRank, add);
      rival.AddExp(add);
    }
  });
}

// IsChasing plays no part, since there is no win to answer. 12 hours at ratio 0.5 make 12 hats,
// but a rival with a daily limit takes only what its day still has room for, however long the
// absence.
void RankSeasonData::BackGame(float hours) {
  PlayRivals([hours](RankUserData& rival) {
    const float ratio = RankConfig_DoctorHat::GetConfig(rival.NowRank).GetBaseScoreRatio();
    const int add = CeilToInt(kHatsPerHourAway * hours * ratio);
    RankManager::ShowLog("BackHat, User_{}, NowRank_{}, BaseRatio_{}, AddScore_{}", rival.User->Name,
                         rival.NowRank, ratio, add);
    rival.AddScore(add);
  });
}

void RankSeasonData::BackBattle(float hours) {
  PlayRivals([hours](RankUserData& rival) {
    const float ratio = RankConfig_Battle::GetConfig(rival.NowRank).GetBaseExpRatio();
    // Three hours at ratio 0.5 make 15 points. The daily limit counts the levels that AddExp makes
    // of them, not the points.
    const int add = CeilToInt(hours * kExpPerHourAway * ratio);
    RankManager::ShowLog("BackBattle, User_{}, NowRank_{}, BaseRatio_{}, AddExp_{}", rival.User->Name,
                         rival.NowRank, ratio, add);
    rival.AddExp(add);
  });
}

void RankSeasonData::UpdateDate() {
  for (const auto& row : m_RankList) row->UpdateDate();
}

bool RankSeasonData::IsChasing(const RankUserData& rival) const {
  // With the user at 60, a rival at 40 of 50 is chasing, one at 50 of 50 is not, and one at 61 is,
  // whatever its target. A row without a target has MaxScore -1, so it chases only while it leads.
  return m_MasterData->Score < rival.Score || rival.Score < rival.MaxScore;
}

}  // namespace sumweave
