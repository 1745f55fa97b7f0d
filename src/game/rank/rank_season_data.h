#pragma once

#include "common/date_time.h"
#include "game/rank/rank_board.h"

namespace sumweave {

// The board of one hat week or one battle month.
class RankSeasonData : public RankBoard {
 public:
  RankSeasonData(RankType mode, DateTime startDate, DateTime endDate, Rows rankList);
  // The board that `ToString` wrote, with its stored places; null when it is damaged or lacks `master`.
  static std::shared_ptr<RankSeasonData> GetData(RankType mode, const std::shared_ptr<const Player>& master,
                                                 std::string_view selfString);
  std::string ToString() const;

  // The fewest days in which a rival may reach its target: half the season.
  static int GetDayLimit(DateTime startDate, DateTime endDate);
  // The score with which everybody starts: no hats, or battle level 1.
  static int GetBaseScore(RankType mode) { return mode == RankType::Battle ? 1 : 0; }

  DateTime StartDate() const { return m_StartDate; }
  DateTime EndDate() const { return m_EndDate; }
  bool IsExpired(DateTime nowTime) const { return nowTime >= m_EndDate; }

  void UpdateRank();
  // The user won `num` hats, and the rivals answer.
  void GainScore(int num);
  // The user won `num` points and now stands at `level` and `exp`. Chasing rivals tire with `gameCount`.
  void GainExp(int num, float gameCount, int level, int exp);
  // What the rivals gained while the app was closed, on the hat board and on the battle board.
  void BackGame(float hours);
  void BackBattle(float hours);
  // A new day: the daily limits start afresh.
  void UpdateDate();

 private:
  // Whether the rival still makes an effort: it leads the user or is short of its target.
  bool IsChasing(const RankUserData& rival) const;
  // Lets every rival play, in place order, and numbers the rows anew.
  template <class Play>
  void PlayRivals(Play play);

  DateTime m_StartDate;
  DateTime m_EndDate;
};

}  // namespace sumweave
