#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rank/rank_user_data.h"
#include "puzzle/game_const.h"

namespace sumweave {

// What the season boards and the all-time board share: the rivals' rows and the user's, sorted by score.
class RankBoard {
 public:
  using Rows = std::vector<std::shared_ptr<RankUserData>>;
  static constexpr int kRowCount = GameConst::RankCompetitorCount + 1;

  RankType Mode() const { return m_Mode; }
  // In place order after each numbering.
  const Rows& RankList() const { return m_RankList; }
  // The user's row; never null.
  const std::shared_ptr<RankUserData>& MasterData() const { return m_MasterData; }
  // The row at that position, from 1, or null.
  std::shared_ptr<RankUserData> GetUserData(int rank) const;
  std::vector<std::string> GetNameList() const;

 protected:
  // One of the rows must be the user's.
  RankBoard(RankType mode, Rows rankList);

  // Nothing unless every row reads, there are enough of them, and exactly one is the user's.
  static std::optional<Rows> ReadRows(RankType mode, bool isTotal, int dayLimit,
                                      const std::shared_ptr<const Player>& master, std::string_view text);
  std::string WriteRows() const;
  // Sorts the rows and gives each its place. The user wins a tie from `minTieScore` up.
  void NumberRows(int minTieScore);

  RankType m_Mode;
  Rows m_RankList;
  std::shared_ptr<RankUserData> m_MasterData;
};

}  // namespace sumweave
