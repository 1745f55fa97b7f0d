/*
 * Holds the rows of a board, reads and writes them as text, and sorts them into places. Reading
 * checks what the constructor relies on, so a stored board should go through ReadRows before it is
 * constructed. Places and row order go stale when scores change and are put right by the next
 * NumberRows.
 */
#include "game/rank/rank_board.h"

#include <algorithm>

#include "common/split_util.h"

namespace sumweave {
namespace {

bool IsMasterRow(const std::shared_ptr<RankUserData>& row) { return row->User->IsMaster; }

}  // namespace

// The user's row is looked up in m_RankList, which is declared first and so is already filled. The
// result of the search is not checked.
RankBoard::RankBoard(RankType mode, Rows rankList)
    : m_Mode(mode),
      m_RankList(std::move(rankList)),
      m_MasterData(*std::ranges::find_if(m_RankList, IsMasterRow)) {}

std::shared_ptr<RankUserData> RankBoard::GetUserData(int rank) const {
  return rank >= 1 && rank <= std::ssize(m_RankList) ? m_RankList[rank - 1] : nullptr;
}

std::vector<std::string> RankBoard::GetNameList() const {
  std::vector<std::string> names;
  for (const auto& row : m_RankList) names.push_back(row->User->Name);
  return names;
}

std::optional<RankBoard::Rows> RankBoard::ReadRows(RankType mode, bool isTotal, int dayLimit,
                                                   const std::shared_ptr<const Player>& master,
                                                   std::string_view text) {
  Rows rows;
  for (const std::string_view piece : SplitUtil::SplitViews(text, SplitUtil::Level4)) {
    rows.push_back(RankUserData::GetData(mode, isTotal, dayLimit, master, piece));
    if (!rows.back()) return std::nullopt;
  }
  // Extra rows are accepted.
  if (rows.size() < kRowCount || std::ranges::count_if(rows, IsMasterRow) != 1) return std::nullopt;
  return rows;
}

std::string RankBoard::WriteRows() const { return SplitUtil::Join(m_RankList, SplitChar::Level4); }

// The swaps of a selection sort decide the order of rivals with equal scores, so no other sort will do.
void RankBoard::NumberRows(int minTieScore) {
  // Rows beyond kRowCount can be swapped forward, but are not sorted among themselves.
  const size_t settledCount = std::min<size_t>(m_RankList.size(), kRowCount);
  for (size_t position = 0; position < settledCount; ++position) {
    size_t best = position;
    for (size_t other = position + 1; other < m_RankList.size(); ++other) {
      const int score = m_RankList[other]->Score;
      const int bestScore = m_RankList[best]->Score;
      // With rivals A and B and the user all at 5, in that order, and `minTieScore` 1, the user is
      // swapped with A, which leaves user, B, A. A user already ahead of an equal rival stays
      // ahead at any score.
      const bool winsTie = m_RankList[other] == m_MasterData && score >= minTieScore;
      if (score > bestScore || (score == bestScore && winsTie)) best = other;
    }
    std::swap(m_RankList[position], m_RankList[best]);
  }
  int rank = 0;
  for (const auto& row : m_RankList) row->UpdateRank(++rank);
}

}  // namespace sumweave
