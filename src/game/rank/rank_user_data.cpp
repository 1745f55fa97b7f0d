/*
 * Holds the rules by which a leaderboard row gains score, levels and places, and turns the row
 * into text and back. Gains pass through AddScore, which trims them to the daily limit; AddExp
 * converts points into levels by calling it one level at a time. UpdateScore bypasses that limit
 * and simply sets the values. The daily limit is not stored but worked out again from the target
 * whenever a season's row is read.
 */
#include "game/rank/rank_user_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/saturating.h"
#include "common/split_util.h"
#include "game/battle/badge_config.h"
#include "game/rank/rank_manager.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr int kLastShownTotalRank = 9999;

int GetDayMaxScore(int maxScore, int dayLimit) {
  if (maxScore <= 0 || dayLimit <= 0) return RankUserData::kNone;
  // Rounding up keeps the target within reach in `dayLimit` days: 30 over 4 days gives 8 a day,
  // and 4 days of 8 make 32.
  return CeilToInt(static_cast<float>(maxScore) / static_cast<float>(dayLimit));
}

}  // namespace

RankUserData::RankUserData(RankType mode, std::shared_ptr<const Player> user, int score)
    : Mode(mode), IsTotal(true), User(std::move(user)), Score(score) {}

RankUserData::RankUserData(RankType mode, std::shared_ptr<const Player> user, int maxScore, int dayLimit,
                           int dayNum, int score, int exp)
    : Mode(mode),
      IsTotal(false),
      User(std::move(user)),
      MaxScore(maxScore),
      DayMaxScore(GetDayMaxScore(maxScore, dayLimit)),
      Score(score),
      Exp(exp) {
  // With a daily limit of 8, a row created on day 2 starts with at most 16. A day number below 1
  // counts as 1.
  if (DayMaxScore > 0) Score = std::min(Score, DayMaxScore * std::max(dayNum, 1));
}

std::shared_ptr<RankUserData> RankUserData::GetData(RankType mode, bool isTotal, int dayLimit,
                                                    const std::shared_ptr<const Player>& master,
                                                    std::string_view selfString) {
  // This order must match the one in ToString, where the player comes first and these five follow
  // as parts 1 to 5.
  constexpr std::array kNumbers{&RankUserData::MaxScore, &RankUserData::Score, &RankUserData::Exp,
                                &RankUserData::NowRank, &RankUserData::LastRank};
  constexpr size_t kDayScorePart = kNumbers.size() + 1;

  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level3);
  if (parts.size() < kDayScorePart) return nullptr;
  const std::shared_ptr<const Player> user = Player::GetPlayer(parts[0]);
  if (!user) return nullptr;

  RankUserData row(mode, user->UID == master->UID ? master : user, 0);
  for (size_t i = 0; i < kNumbers.size(); ++i) {
    const auto number = ParseInt(parts[i + 1]);
    if (!number) return nullptr;
    row.*kNumbers[i] = *number;
  }
  // The day's gain is optional: a missing, unreadable or negative value becomes 0. A negative one
  // would otherwise widen the room that AddScore computes.
  if (parts.size() > kDayScorePart) row.DayScore = std::max(ParseInt(parts[kDayScorePart]).value_or(0), 0);
  row.IsTotal = isTotal;
  if (!isTotal) row.DayMaxScore = GetDayMaxScore(row.MaxScore, dayLimit);
  return std::make_shared<RankUserData>(std::move(row));
}

std::string RankUserData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level3, User, MaxScore, Score, Exp, NowRank, LastRank, DayScore);
}

void RankUserData::AddScore(int score) {
  const bool isLimited = DayMaxScore > 0;
  // With a limit of 8 and 6 already gained today, a gain of 5 is cut to 2. Once the day is full
  // the result is 0 or less, and the return below leaves DifferScore at the last real gain.
  if (isLimited) score = std::min(score, DayMaxScore - DayScore);
  if (score <= 0) return;
  if (isLimited) DayScore += score;
  DifferScore = score;
  Score = SaturatingAdd(Score, score);
  RankManager::ShowLog("ScoreUpdate_{}: Name_{}, NowScore_{}, AddScore_{}.", EnumName(Mode), User->Name,
                       Score, score);
}

void RankUserData::AddExp(int exp) {
  // The user is left out because the user's level and points arrive ready-made through
  // UpdateScore.
  if (exp <= 0 || Mode != RankType::Battle || User->IsMaster) return;
  Exp = SaturatingAdd(Exp, exp);
  while (true) {
    const int level = Score;
    const int levelUpScore = BadgeConfig::GetLevelConfig(level).LevelUpScore;
    if (Exp < levelUpScore) return;
    // With 250 points and levels that cost 100 each, two rounds raise the level by 2 and leave 50.
    // The points are paid before AddScore can refuse the level, so a rival at its daily limit
    // cannot hoard them.
    Exp -= levelUpScore;
    AddScore(1);
    // Every further level would be refused in the same way.
    if (Score == level) Exp %= levelUpScore;
  }
}

void RankUserData::UpdateScore(int score, int exp) {
  Score = score;
  Exp = exp;
}

void RankUserData::UpdateRank(int rank) {
  // LastRank moves on even if the place is unchanged. Going from 12 to 9 makes IsRankUp true, and
  // a second numbering at 9 makes it false again. On the first numbering LastRank is -1, so that
  // is no rise either.
  LastRank = std::exchange(NowRank, rank);
  if (LastRank == NowRank) return;
  RankManager::ShowLog("RankUpdate_{}: Name_{}, LastRank_{}, NowRank_{}.", EnumName(Mode), User->Name,
                       LastRank, NowRank);
}

// DifferScore is 0 or a positive gain, so negating it cannot overflow.
int RankUserData::OldScore() const { return SaturatingAdd(Score, -DifferScore); }

bool RankUserData::HasBox() const {
  const int lastRewardRank =
      Mode == RankType::Battle ? GameConst::BattleRankLastRewardRank : GameConst::CommonRankLastRewardRank;
  // A row not yet numbered has no place, and so no chest.
  return !IsTotal && NowRank >= 1 && NowRank <= lastRewardRank;
}

std::string RankUserData::GetRankString() const {
  // Place 10000 on the all-time board reads "9999+", while 9999 is shown as it is.
  const int lastShown = IsTotal ? kLastShownTotalRank : GameConst::RankCompetitorCount;
  return NowRank > lastShown ? std::to_string(lastShown) + "+" : std::to_string(NowRank);
}

}  // namespace sumweave
