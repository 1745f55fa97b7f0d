/*
 * Carries out moves on a board and keeps its cells, tiles, lines and step list in agreement. A
 * move changes the cell first, then GetChangeLineList judges the lines through it and reports
 * those whose state changed. FixBlank and OpenBlank judge no line, so their callers do that
 * afterwards. Tile IDs are tray positions counted from 1, which is why sorting and shuffling end
 * by numbering the tiles anew.
 */
#include "puzzle/board/history.h"

#include <algorithm>

#include "common/saturating.h"
#include "engine/core/engine.h"

namespace sumweave {
namespace {

bool IsVaildLine(const LineData& line) { return line.State() == LineState::Vaild; }

}  // namespace

CellData* History::GetCell(Vec2Int pos) const {
  const auto entry = m_CellAt.find(pos);
  return entry == m_CellAt.end() ? nullptr : entry->second;
}

PutOutcome History::NumTakeUp(CellData* cellData, NumData* numData) {
  if (!cellData || !cellData->IsBlank() || !numData || !numData->IsUseful()) return {};
  // This must come before PutNumData, after which NowNum is the new tile. On an empty blank it
  // looks for null, which the list never holds.
  std::erase(m_StepList, cellData->NowNum());
  cellData->PutNumData(numData);
  m_StepList.push_back(numData);
  return GetChangeLineList(*cellData);
}

TakeDownOutcome History::NumTakeDown(CellData* cellData) {
  if (!cellData || !cellData->IsBlank() || !cellData->NowNum()) return {};
  NumData* tile = cellData->NowNum();
  cellData->PutNumData(nullptr);
  std::erase(m_StepList, tile);
  return {GetChangeLineList(*cellData).changes, tile};
}

PutOutcome History::GetChangeLineList(const CellData& cellData) {
  PutOutcome outcome;
  for (const LineStateEntry& entry : cellData.LineStateDic()) {
    LineData& line = m_LineDic[entry.id];
    if (!line.UpdateLineState()) continue;
    outcome.changes.push_back({line.ID(), line.State()});
    // An error overrides an earlier Correct, and Correct is set only from None, so one completed
    // and one broken line give Invaild in either order.
    if (line.State() == LineState::Error) {
      outcome.result = PutResult::Invaild;
    } else if (line.State() == LineState::Vaild && outcome.result == PutResult::None) {
      outcome.result = PutResult::Correct;
    }
  }
  return outcome;
}

CellData* History::GetLastStep() const { return m_StepList.empty() ? nullptr : m_StepList.back()->NowCell(); }

void History::SortNum() {
  // Free tiles 5 and 3 mixed with placed tiles 2 and 1, in that order, come out as 3, 5, 2, 1. Two
  // placed tiles compare as equal, so the stable sort keeps their order.
  std::ranges::stable_sort(m_NumList, [](const NumData* a, const NumData* b) {
    return a->IsUseful() && (!b->IsUseful() || a->Value() < b->Value());
  });
  RenumberTiles();
}

void History::ShuffleNum() {
  const int count = static_cast<int>(m_NumList.size());
  for (int i = 0; i < count; ++i) std::swap(m_NumList[i], m_NumList[Rng().Range(i, count)]);
  RenumberTiles();
}

bool History::Restart() {
  if (std::ranges::any_of(m_NumList,
                          [](const NumData* tile) { return tile->IsHint() && !tile->NowCell(); })) {
    return false;
  }
  for (NumData* tile : m_NumList) {
    CellData* cell = tile->NowCell();
    if (!cell) continue;
    // A hint made this cell a given number, and PutNumData ignores those, so it has to become a
    // blank again first.
    if (tile->IsHint()) OpenBlank(*cell);
    tile->SetIsHint(false);
    cell->PutNumData(nullptr);
  }
  // The loop judges nothing while it takes tiles off, so the lines are judged here, once the board
  // is empty.
  JudgeAllLines();
  m_StepList.clear();
  m_MistakeNum = 0;
  SortNum();
  return true;
}

bool History::IsSuccess() const { return std::ranges::all_of(m_LineDic, IsVaildLine); }

int History::GetDoneNum() const { return static_cast<int>(std::ranges::count_if(m_LineDic, IsVaildLine)); }

bool History::HasUsedNum() const { return !std::ranges::all_of(m_NumList, &NumData::IsUseful); }

GoalProgress History::GetFinishGoalNum() const {
  const int finishNum = static_cast<int>(std::ranges::count_if(m_NumList, &NumData::IsFinished));
  return {finishNum, static_cast<int>(m_NumList.size()) - finishNum};
}

void History::MakeMistake() { m_MistakeNum = SaturatingAdd(m_MistakeNum, 1); }

bool History::IsOnGrid(Vec2Int pos) {
  return std::min(pos.x, pos.y) >= -kMaxCoordinate && std::max(pos.x, pos.y) <= kMaxCoordinate;
}

bool History::IsLineStart(Vec2Int pos, int direction) {
  return IsOnGrid(pos) && direction >= static_cast<int>(Direction::Right) &&
         direction <= static_cast<int>(Direction::Down);
}

CellData& History::AddCell(Vec2Int pos, CellType type, int value) {
  CellData& cell = m_Cells.emplace_back(pos, type, value);
  m_CellDic.push_back(&cell);
  // The position must be free, which the callers check: emplace would keep the older cell here
  // while m_CellDic listed both.
  m_CellAt.emplace(pos, &cell);
  m_Range = {std::max(m_Range.x, pos.x), std::max(m_Range.y, pos.y)};
  if (cell.IsBlank()) m_WaitNumList.push_back(pos);
  return cell;
}

void History::AddTile(int value, bool isHint) {
  m_NumList.push_back(&m_Tiles.emplace_back(static_cast<int>(m_NumList.size()) + 1, value, isHint));
}

// The ID is the index in m_LineDic, which lets a cell's line entries find the line directly.
void History::AddLine(Vec2Int pos, Direction direct, std::vector<CellData*> cells) {
  m_LineDic.emplace_back(static_cast<int>(m_LineDic.size()), pos, direct, std::move(cells));
}

void History::FixBlank(CellData& cell) {
  cell.ClearNumData();
  std::erase(m_WaitNumList, cell.Pos());
}

void History::OpenBlank(CellData& cell) {
  cell.SetWaitNum();
  m_WaitNumList.push_back(cell.Pos());
}

void History::JudgeAllLines() {
  for (LineData& line : m_LineDic) line.UpdateLineState();
}

void History::RenumberTiles() {
  int id = 0;
  for (NumData* tile : m_NumList) tile->UpdateID(++id);
}

NumData* History::DrawTile(int value, const std::function<bool(const NumData&)>& qualifies) const {
  std::vector<NumData*> tiles;
  for (NumData* tile : m_NumList) {
    if (tile->Value() == value && qualifies(*tile)) tiles.push_back(tile);
  }
  return tiles.empty() ? nullptr : Rng().Pick(tiles);
}

}  // namespace sumweave
