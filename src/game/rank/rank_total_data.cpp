/*
 * Keeps the all-time ranking by adding hats, folding in finished weeks and cutting the list back
 * to its fixed size. Both ways of gaining end in UpdateRank, which numbers the rows, drops the
 * surplus and draws a made-up place for a user who misses the hundred. Rivals who are dropped go
 * back to PlayerManager, while the user's row is kept through m_MasterData. The board also
 * supplies rivals for new seasons, scattered over random places.
 */
#include "game/rank/rank_total_data.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <span>

#include "common/saturating.h"
#include "common/split_util.h"
#include "engine/core/engine.h"
#include "game/rank/player_manager.h"
#include "game/rank/rank_season_data.h"

namespace sumweave {
namespace {

using GameConst::RankCompetitorCount;

constexpr int kKeepBlockSize = 10;
constexpr int kBattleKeepCount = 30;
// A rival who sat the week out gains about as much as the user did.
constexpr float kMinAbsentShare = 0.8f;
constexpr float kMaxAbsentShare = 1.1f;

// The places drawn for a user whose score is below `share` of the hundredth row's.
struct FarRanks {
  // Entries are tried in order and the first share above the user's wins, so shares must rise down
  // the table. `end` itself is not drawn, which is why the farthest entry spans 10000 to 10001 to
  // give 10000 alone.
  float share;
  int first;
  int end;
};
constexpr auto kFarRanks = std::to_array<FarRanks>(
    {{0.2f, 10000, 10001}, {0.4f, 6000, 10000}, {0.6f, 3000, 6000}, {0.8f, 1000, 3000}});

// Leaving the user out means that the user is neither drawn as a familiar face nor recycled with
// the dropped rows.
std::vector<std::shared_ptr<const Player>> GetRivals(std::span<const std::shared_ptr<RankUserData>> rows) {
  std::vector<std::shared_ptr<const Player>> rivals;
  for (const auto& row : rows) {
    if (!row->User->IsMaster) rivals.push_back(row->User);
  }
  return rivals;
}

// Puts `count` rivals, each given by `drawRival(index)`, on different random places.
RankTotalData::PlacedPlayers Scatter(int count, auto drawRival) {
  // Take removes the place it returns, so no place is given twice; `count` must not exceed
  // RankCompetitorCount.
  std::vector<int> freePlaces(RankCompetitorCount);
  std::iota(freePlaces.begin(), freePlaces.end(), 1);
  RankTotalData::PlacedPlayers placed;
  for (int i = 0; i < count; ++i) {
    auto rival = drawRival(i);
    placed[Rng().Take(freePlaces)] = std::move(rival);
  }
  return placed;
}

}  // namespace

RankTotalData::RankTotalData(RankType mode, Rows rankList, std::vector<int> recordRankList)
    : RankBoard(mode, std::move(rankList)), m_RecordRankList(std::move(recordRankList)) {}

std::shared_ptr<RankTotalData> RankTotalData::GetData(RankType mode,
                                                      const std::shared_ptr<const Player>& master,
                                                      std::string_view selfString) {
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level5, false);
  if (parts.size() != 2) return nullptr;
  // The day limit of 1 has no effect, since RankUserData::GetData sets no daily limit on an
  // all-time row.
  auto rows = ReadRows(mode, true, 1, master, parts[0]);
  auto recordRankList = SplitUtil::SplitInts(parts[1], SplitChar::Level1);
  if (!rows || !recordRankList) return nullptr;
  return std::make_shared<RankTotalData>(mode, std::move(*rows), std::move(*recordRankList));
}

std::string RankTotalData::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level5, WriteRows(),
                               SplitUtil::Join(m_RecordRankList, SplitChar::Level1));
}

int RankTotalData::GetMasterRank(int masterScore, int enemyScore) {
  // The floor of 1 avoids a division by 0 when the hundredth row has no score. A user with 50
  // against 100 has share 0.5, passes over 0.2 and 0.4, and draws from 3000 to 5999; a share of
  // 0.9 draws from 101 to 999.
  const float share = static_cast<float>(masterScore) / static_cast<float>(std::max(enemyScore, 1));
  for (const FarRanks& ranks : kFarRanks) {
    if (share < ranks.share) return Rng().Range(ranks.first, ranks.end);
  }
  return Rng().Range(kRowCount, kFarRanks.back().first);
}

void RankTotalData::UpdateRank() {
  // The lowest int sets no bar, so the user is numbered at any score, unlike on a season's board.
  NumberRows(std::numeric_limits<int>::min());
  const bool isMasterListed = m_MasterData->NowRank <= RankCompetitorCount;
  const int keptCount = isMasterListed ? kRowCount : RankCompetitorCount;
  // The cut must come before the made-up place is drawn, so that back() is the hundredth row. An
  // unlisted user's row is cut too and appended again below. The list must hold at least
  // `keptCount` rows, or the count turns negative.
  RemovePlayer(keptCount, static_cast<int>(m_RankList.size()) - keptCount);
  if (isMasterListed) return;

  m_MasterData->UpdateRank(GetMasterRank(m_MasterData->Score, m_RankList.back()->Score));
  m_RankList.push_back(m_MasterData);
}

void RankTotalData::GainScore(int score) {
  m_MasterData->AddScore(score);
  UpdateRank();
}

void RankTotalData::CollectSeasonData(const RankSeasonData& seasonData) {
  m_RecordRankList.push_back(seasonData.MasterData()->NowRank);
  const auto masterScore = static_cast<float>(seasonData.MasterData()->Score);

  // Working on a copy of the list leaves the season's own list whole when matched rows are erased.
  // What remains after the loop are the players new to this board.
  Rows newcomers = seasonData.RankList();
  for (const auto& row : m_RankList) {
    const auto weekRow =
        std::ranges::find(newcomers, row->User->UID, [](const auto& each) { return each->User->UID; });
    if (weekRow == newcomers.end()) {
      // If the user won 100 hats that week, the absent rival gains between about 80 and 110; if
      // the user won none, it gains none.
      row->AddScore(CeilToInt(Rng().Range(kMinAbsentShare, kMaxAbsentShare) * masterScore));
    } else {
      row->AddScore((*weekRow)->Score);
      newcomers.erase(weekRow);
    }
  }
  // These players get fresh rows, because a season's row carries a target and a daily limit that
  // all-time rows do not have.
  for (const auto& row : newcomers)
    m_RankList.push_back(std::make_shared<RankUserData>(m_Mode, row->User, row->Score));
  UpdateRank();
}

RankTotalData::PlacedPlayers RankTotalData::GetKeepDic() const {
  return Scatter(RankCompetitorCount / kKeepBlockSize, [this](int block) {
    // Block 3, for instance, covers the 31st to the 40th row. The block that holds the user offers
    // nine rivals instead of ten.
    auto rivals = GetRivals(std::span(m_RankList).subspan(block * kKeepBlockSize, kKeepBlockSize));
    return Rng().Take(rivals);
  });
}

RankTotalData::PlacedPlayers RankTotalData::GetBattleDic() const {
  // One list serves all the draws and is captured by reference, so a rival once taken cannot be
  // drawn again.
  auto rivals = GetRivals(m_RankList);
  return Scatter(kBattleKeepCount, [&rivals](int) { return Rng().Take(rivals); });
}

void RankTotalData::RemovePlayer(int index, int count) {
  // The rivals are collected before the erase, which would invalidate the span.
  for (const auto& rival : GetRivals(std::span(m_RankList).subspan(index, count))) {
    PlayerManager::Instance().RecyclePlayer(*rival);
  }
  m_RankList.erase(m_RankList.begin() + index, m_RankList.begin() + index + count);
}

}  // namespace sumweave
