/*
 * Lays out the cells of a board and shows what the history says has changed. SetData computes one
 * side length for the whole board, then takes three views per cell from the pools: the item, its
 * fill and its outline. After a move, UpdateCellItem redraws the cell and its changed lines, and
 * starts a pulse on each line that became valid. The pulses belong to m_Level, so Recycle ends
 * them when it gives the views back.
 */
#include "screens/play/board/cell_grid.h"

#include "common/screen_adapter.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {
namespace {

using GameConst::CellSpacing;

constexpr int kPooledAhead = 10;

Vec2 AsLength(Vec2Int cells) { return {static_cast<float>(cells.x), static_cast<float>(cells.y)}; }

// Calls `step` on one cell after another.
void AppendWave(Sequence& sequence, const std::vector<CellItem*>& items, void (CellItem::*step)(),
                float interval) {
  for (CellItem* item : items) {
    // The gap comes before every item but the first, so five items are spread over four intervals.
    if (item != items.front()) sequence.AppendInterval(interval);
    sequence.AppendCallback([item, step] { (item->*step)(); });
  }
}

}  // namespace

void CellGrid::OnCreate() {
  m_CellPool.emplace(*m_CellParent, BuildCellItem).Init(kPooledAhead);
  m_CellBGPool.emplace(*m_CellBGParent, BuildCellBG).Init(kPooledAhead);
  m_CellOutlinePool.emplace(*m_CellOutlineParent, BuildCellOutline)
      .Init(kPooledAhead, [this](CellOutline& outline) {
        // The outline gets its layer callback once, when the pool makes it, and keeps it through
        // reuse.
        outline.Init(std::bind_front(&CellGrid::ChangeOutlineLayer, this));
      });
}

void CellGrid::SetData(const History& history, const CellItem::Handlers& handlers) {
  Recycle();
  // CalculateLayout and LoadCellItem both read m_History, so it is set after Recycle, which clears
  // it, and before they run.
  m_History = &history;
  m_Level.emplace();
  LoadCellItem(CalculateLayout(), handlers);
}

void CellGrid::Recycle() {
  for (const auto& [pos, item] : std::exchange(m_CellDic, {})) {
    const auto [cellBG, cellOutline] = item->Recycle();
    m_CellPool->RecycleObject(item);
    m_CellBGPool->RecycleObject(cellBG);
    m_CellOutlinePool->RecycleObject(cellOutline);
  }
  m_Level.reset();
  m_History = nullptr;
}

// The gaps are taken off first, and the rest is shared among the cells. With a width of 500, five
// columns and a spacing of 4, usable is 484 and a side could be 96.8. If MaxCellSide were 90, the
// cells would take 450 and (484 - 450) / 2 = 17 would stay free at either end.
Vec2 CellGrid::CalculateLayout() {
  const Vec2 cells = AsLength(m_History->Range());
  const Vec2 usable = GetNode().Size() - CellSpacing * (cells - Vec2{1, 1});
  m_Side = std::min({GameConst::MaxCellSide, usable.x / cells.x, usable.y / cells.y});
  // One cell pitch, turned from layout units into world units, as CheckIsAround compares world
  // positions.
  m_SelectedDistance = (m_Side + CellSpacing) / ScreenAdapter::GetUIRatio();
  return (usable - m_Side * cells) / 2;
}

void CellGrid::LoadCellItem(Vec2 startPos, const CellItem::Handlers& handlers) {
  for (CellData* cell : m_History->CellDic()) {
    // Board positions count from 1, so cell (1, 1) lies exactly at startPos.
    const Vec2 showPos = startPos + (m_Side + CellSpacing) * AsLength(cell->Pos() - Vec2Int{1, 1});
    CellItem& item = m_CellPool->UseObject();
    item.Init(handlers);
    item.SetData(*cell, {m_Side, m_Side}, showPos, m_Side / GameConst::DefaultSide,
                 {&m_CellBGPool->UseObject(), &m_CellOutlinePool->UseObject()},
                 m_History->HasDown(cell->Pos()));
    m_CellDic.emplace(cell->Pos(), &item);
  }
}

void CellGrid::ChangeOutlineLayer(Node& rect, int index) {
  Node* layer = m_CellOutlineParent;
  if (index == CellLook::kFilled) layer = m_CellOutlineParent1;
  if (index == CellLook::kWrong) layer = m_CellOutlineParent2;
  if (rect.Parent() != layer) rect.SetParent(*layer);
}

CellItem* CellGrid::GetCellItem(Vec2Int pos) const {
  const auto found = m_CellDic.find(pos);
  return found == m_CellDic.end() ? nullptr : found->second;
}

// A position without a cell gives the zero vector, which looks like a real place. Use GetCellItem
// to tell them apart.
Vec2 CellGrid::GetCellPos(Vec2Int pos) const {
  const CellItem* item = GetCellItem(pos);
  return item ? item->GetPos() : Vec2{};
}

bool CellGrid::CheckIsAround(Vec2 showPos, Vec2Int pos) const {
  const CellItem* item = GetCellItem(pos);
  if (!item) return false;
  const Vec2 offset = showPos - item->GetPos();
  return std::abs(offset.x) < m_SelectedDistance && std::abs(offset.y) < m_SelectedDistance;
}

void CellGrid::UpdateCellItem(const LineChanges& changeLineDic, const CellData& cellData, bool isDown,
                              Action doneAction) {
  CellItem* changed = GetCellItem(cellData.Pos());
  if (!changed) return;
  changed->UpdateUI(isDown);
  if (isDown) changed->ClearLeftFrame();
  for (const auto& [id, state] : changeLineDic) {
    const LineData& line = m_History->LineDic()[id];
    for (const CellData* cell : line.CellList()) {
      // The moved cell was drawn above with `isDown`; drawing it again here with false would undo
      // that.
      if (cell == &cellData) continue;
      CellItem& item = *m_CellDic.at(cell->Pos());
      item.UpdateUI(false);
      if (isDown) item.ClearLeftFrame();
    }
    // The exchange hands doneAction to the first valid line and leaves nothing for the others. If
    // a put completes a row and a column, both pulse but the action runs once. With no valid line
    // it doesn't run.
    if (state == LineState::Vaild) PlayVaildLineAni(line, std::exchange(doneAction, nullptr));
  }
}

void CellGrid::PlayVaildLineAni(const LineData& lineData, Action doneAction) {
  std::vector<CellItem*> items;
  for (const CellData* cell : lineData.CellList()) items.push_back(m_CellDic.at(cell->Pos()));
  // All shadows vanish together before the wave starts, and the second wave brings them back one
  // by one.
  for (CellItem* item : items) item->OnVaildStart();

  Sequence pulse(*m_Level);
  AppendWave(pulse, items, &CellItem::PlayVaildAni, GameConst::Line_CellInterval_Time);
  pulse.AppendInterval(GameConst::Line_Cell_Time);
  AppendWave(pulse, items, &CellItem::PlayShadowAni, GameConst::Line_ShadowInterval_Time);
  pulse.OnComplete(std::move(doneAction));
}

void CellGrid::UpdateCellSelected(const CellData* cellData, bool isSelected) {
  if (CellItem* item = cellData ? GetCellItem(cellData->Pos()) : nullptr) item->UpdateSelected(isSelected);
}

void CellGrid::UpdateDiviSign() {
  for (const auto& [pos, item] : m_CellDic) item->UpdateDiviSign();
}

void CellGrid::SetCellPause(bool isPause) {
  for (const auto& [pos, item] : m_CellDic) item->SetPause(isPause);
}

}  // namespace sumweave
