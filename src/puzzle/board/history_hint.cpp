#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "puzzle/board/history.h"

namespace sumweave {
namespace {

// How many unfinished blanks a line should have for a hint on it, best first. With two, the hint leaves
// one that the player can work out; with one, the player needs no help.
constexpr std::array kPreferredRemainNums{2, 3, 4, 1};

// A blank ranks as its least preferred line does.
std::optional<std::size_t> HintRank(const CellData& blank, std::span<const LineData> lines) {
  std::optional<std::size_t> rank;
  for (const LineStateEntry& entry : blank.LineStateDic()) {
    const auto place = std::ranges::find(kPreferredRemainNums, lines[entry.id].GetRemainNum());
    if (place == kPreferredRemainNums.end()) continue;
    rank = std::max<std::size_t>(rank.value_or(0), place - kPreferredRemainNums.begin());
  }
  return rank;
}

}  // namespace

CellData* History::GetHintCell() const {
  std::array<std::vector<CellData*>, kPreferredRemainNums.size()> buckets;
  for (const Vec2Int pos : m_WaitNumList) {
    CellData* blank = GetCell(pos);
    if (blank->IsVaild()) continue;
    if (const auto rank = HintRank(*blank, m_LineDic)) buckets[*rank].push_back(blank);
  }

  for (std::vector<CellData*>& bucket : buckets) {
    if (bucket.empty()) continue;
    const auto holdsTile = [](const CellData* blank) { return blank->NowNum() != nullptr; };
    if (!std::ranges::all_of(bucket, holdsTile)) std::erase_if(bucket, holdsTile);
    return Rng().Pick(bucket);
  }
  return nullptr;
}

bool History::CanHint() const {
  return std::ranges::any_of(m_WaitNumList, [this](Vec2Int pos) {
    const CellData& blank = *GetCell(pos);
    return !blank.IsVaild() && HintRank(blank, m_LineDic);
  });
}

std::vector<HintStepData> History::Hint() {
  CellData* blank = GetHintCell();
  if (!blank) return {};

  std::vector<HintStepData> steps;
  const auto takeDown = [&](CellData* cell) {
    auto [changes, tile] = NumTakeDown(cell);
    if (tile) steps.push_back({cell, tile, false, std::move(changes)});
  };
  takeDown(blank);

  NumData* tile = DrawTile(blank->Value(), &NumData::IsUseful);
  if (!tile) tile = DrawTile(blank->Value(), std::not_fn(&NumData::IsFinished));
  if (!tile) return steps;
  takeDown(tile->NowCell());

  blank->PutNumData(tile);
  tile->SetIsHint(true);
  FixBlank(*blank);
  blank->SetHintNum(tile);
  auto [changes, result] = GetChangeLineList(*blank);
  steps.push_back({blank, tile, true, std::move(changes), result});
  return steps;
}

}  // namespace sumweave
