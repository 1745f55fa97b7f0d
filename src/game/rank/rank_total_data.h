#pragma once

#include <map>

#include "game/rank/rank_board.h"

namespace sumweave {

class RankSeasonData;

// The all-time hat board: the best hundred and the user, or the best 101 when the user is among them.
class RankTotalData : public RankBoard {
 public:
  // Rivals by the place they take on a new season's board.
  using PlacedPlayers = std::map<int, std::shared_ptr<const Player>>;

  RankTotalData(RankType mode, Rows rankList, std::vector<int> recordRankList);
  // The board that `ToString` wrote; null when it is damaged or lacks `master`.
  static std::shared_ptr<RankTotalData> GetData(RankType mode, const std::shared_ptr<const Player>& master,
                                                std::string_view selfString);
  std::string ToString() const;

  // A made-up place from 101 to 10000 for a user whose score is below the hundredth row's.
  static int GetMasterRank(int masterScore, int enemyScore);

  // The user's final place in each finished week, oldest first.
  const std::vector<int>& RecordRankList() const { return m_RecordRankList; }

  // Rivals who fall off the board hand their identities back.
  void UpdateRank();
  void GainScore(int score);
  // Folds a finished week in.
  void CollectSeasonData(const RankSeasonData& seasonData);

  // Familiar faces for a new week, one from every ten places, and any thirty for a new battle month.
  PlacedPlayers GetKeepDic() const;
  PlacedPlayers GetBattleDic() const;

 private:
  void RemovePlayer(int index, int count);

  std::vector<int> m_RecordRankList;
};

}  // namespace sumweave
