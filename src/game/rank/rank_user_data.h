#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/rank/player.h"
#include "game/rank/rank_type.h"

namespace sumweave {

// One row of a leaderboard.
struct RankUserData {
  // For a target, a daily limit or a place.
  static constexpr int kNone = -1;

  // A row of the all-time board.
  RankUserData(RankType mode, std::shared_ptr<const Player> user, int score);
  // A row of a season, whose rival needs at least `dayLimit` days to reach `maxScore`. Its starting score is
  // held down to what `dayNum` such days allow.
  RankUserData(RankType mode, std::shared_ptr<const Player> user, int maxScore, int dayLimit, int dayNum,
               int score, int exp);
  // The row that `ToString` wrote, or null. A row with the UID of `master` shows `master` itself.
  static std::shared_ptr<RankUserData> GetData(RankType mode, bool isTotal, int dayLimit,
                                               const std::shared_ptr<const Player>& master,
                                               std::string_view selfString);
  std::string ToString() const;

  // Gains as much of `score` as the daily limit allows.
  void AddScore(int score);
  // Turns a battle rival's experience into levels. A level that the daily limit refuses is still paid for.
  void AddExp(int exp);
  void UpdateScore(int score, int exp);
  void UpdateRank(int rank);
  void UpdateDate() { DayScore = 0; }

  // The score before the last gain.
  int OldScore() const;
  bool IsRankUp() const { return NowRank < LastRank; }
  // Whether this place wins a chest at the end of the season.
  bool HasBox() const;
  std::string GetRankString() const;

  RankType Mode;
  bool IsTotal;
  std::shared_ptr<const Player> User;
  int MaxScore = kNone;     // a rival's target for the season
  int DayMaxScore = kNone;  // the most it may gain in a day
  int Score;                // hats, or the battle level
  int Exp = 0;              // points inside the battle level
  int NowRank = kNone;
  int LastRank = kNone;  // the place before the last numbering
  int DayScore = 0;
  int DifferScore = 0;  // the last gain; not stored
};

}  // namespace sumweave
