/*
 * Lays out a list as slots and lends pooled cells to those in view. Init must come first, since it
 * makes the pool and measures the viewport on which the layout rests. ShowList and ShowRankUpList
 * then rebuild the slots, place the content and fill the view. Later scrolling goes through
 * UpdateCheck, which takes cells back from slots that have left and fills those that have entered.
 */
#include "common/vertical_loop_scroll_rect.h"

#include <algorithm>
#include <string>

namespace sumweave {
namespace {

constexpr int kCellsMadeAhead = 3;
constexpr float kBottomInset = 6;

// Sets the size again after the anchors change, so that the node keeps it. With everything
// measured from the top left, a row's y is minus its distance from the content's top.
void PinToTopLeft(Node& node) {
  const Vec2 size = node.Size();
  node.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSize(size);
}

}  // namespace

void VerticalLoopScrollRect::CellInfo::SetRect(Node* rect) {
  Rect = rect;
  if (Rect) Rect->SetName(std::to_string(Index));
  SetRectPos();
}

void VerticalLoopScrollRect::CellInfo::SetRectPos() const {
  // Progress above 1 is waiting time and must not push the cell further: 1.5 draws it at the full
  // offset, 0.5 halfway, 0 in its slot.
  if (Rect) Rect->SetAnchoredPosition(Pos + AniPos * std::min(AniProgress, 1.0f));
}

VerticalLoopScrollRect::VerticalLoopScrollRect(Node& content, ViewTemplate<Node> cellTemplate)
    : ScrollView(content, Axis::Vertical), m_CellTemplate(std::move(cellTemplate)) {}

void VerticalLoopScrollRect::Init(InitItemAction initItemAction, UpdateItemAction updateItemAction,
                                  std::function<void(float)> valueChangedAction,
                                  std::function<void(bool)> dragAction) {
  m_InitItemAction = std::move(initItemAction);
  m_UpdateItemAction = std::move(updateItemAction);
  m_DragAction = std::move(dragAction);
  m_Size = Viewport().Size();
  PinToTopLeft(Content());
  // The actions are stored before this because making a cell calls m_InitItemAction. A later Init
  // keeps the pool, so cells already made are not initialised again.
  if (!m_CellPool) {
    m_CellPool.emplace(Content(), [this](Node& parent) -> Node& { return CreateCell(parent); });
    m_CellPool->Init(kCellsMadeAhead);
  }
  ClearCellList();

  // Drops the handlers of an earlier Init, which would otherwise run beside the new ones.
  scrolled.Disconnect(*this);
  scrolled.Connect(*this, [this](float) { UpdateCheck(false); });
  scrolled.Connect(*this, std::move(valueChangedAction));
}

Node& VerticalLoopScrollRect::CreateCell(Node& parent) {
  Node& cell = m_CellTemplate(parent);
  PinToTopLeft(cell);
  // The layout uses this size, taken before m_InitItemAction can change the cell.
  m_CellSize = cell.Size();
  Call(m_InitItemAction, cell);
  return cell;
}

void VerticalLoopScrollRect::ShowList(int num, int index) {
  if (num <= 0) return;
  const int topIndex = GetVaildIndex(index);
  BuildSlots(num);
  ScrollTo(CulContentPosition(topIndex));
}

void VerticalLoopScrollRect::ShowRankUpList(int num, int lastIndex, int nowIndex) {
  // Both rows must lie from 0 to num - 1; otherwise the list on show is left as it is.
  if (std::min(lastIndex, nowIndex) < 0 || std::max(lastIndex, nowIndex) >= num) return;
  BuildSlots(num);
  // Set after BuildSlots, which resets the state to Idle, and before ScrollTo, which fills the
  // cells according to it.
  m_ChangeState = ChangeState::Prepared;
  m_RemoveIndex = lastIndex;
  m_AddIndex = nowIndex;
  ScrollTo(CulDownPosition(lastIndex));
}

void VerticalLoopScrollRect::BuildSlots(int num) {
  ClearCellList();
  Content().SetSize(CulContentSize(num));
  for (int i = 0; i < num; ++i) {
    const float x = m_Left + (m_CellSize.x + m_Spacing) * static_cast<float>(i % m_Column);
    m_CellInfoList.push_back({.Index = i, .Pos = {x, -RowTop(i)}});
  }
}

void VerticalLoopScrollRect::ClearCellList() {
  // The animations end before the cells that they move go back to the pool.
  StopAni();
  m_ChangeState = ChangeState::Idle;
  // The lifted row belongs to no slot while it flies, so the loop below would miss it.
  m_CellPool->RecycleObject(std::exchange(m_Mover, nullptr));
  for (const CellInfo& cellInfo : m_CellInfoList) m_CellPool->RecycleObject(cellInfo.Rect);
  m_CellInfoList.clear();
}

void VerticalLoopScrollRect::ShowCenterCell(int index) { ScrollTo(CulCenterPosition(GetVaildIndex(index))); }
void VerticalLoopScrollRect::ShowUpCell(int index) { ScrollTo(CulContentPosition(GetVaildIndex(index))); }
void VerticalLoopScrollRect::ShowDownCell(int index) { ScrollTo(CulDownPosition(GetVaildIndex(index))); }

void VerticalLoopScrollRect::ScrollTo(Vec2 position) {
  Content().SetAnchoredPosition(position);
  UpdateList();
}

void VerticalLoopScrollRect::UpdateList() {
  StopMovement();
  UpdateCheck(true);
}

void VerticalLoopScrollRect::UpdateCell(int index) {
  // UpdateItem dereferences the cell, so a row without one has to be passed over here.
  if (CheckIsShow(index)) UpdateItem(m_CellInfoList[index]);
}

Node* VerticalLoopScrollRect::GetCell(int index) const {
  return IsSlot(index) ? m_CellInfoList[index].Rect : nullptr;
}

void VerticalLoopScrollRect::UpdateCheck(bool isForce) {
  // The rows that have left go first, so that even a long jump needs no new cells.
  for (CellInfo& cellInfo : m_CellInfoList) {
    if (IsOutRange(cellInfo)) m_CellPool->RecycleObject(std::exchange(cellInfo.Rect, nullptr));
  }
  for (CellInfo& cellInfo : m_CellInfoList) {
    // During the flight the target slot may stand empty until LandMover fills it; a pooled cell
    // put there would show the rising row twice.
    const bool awaitsMover = m_ChangeState == ChangeState::Playing && cellInfo.Index == m_AddIndex;
    // A slot that has its cell is refilled only when forced, so ordinary scrolling updates just
    // the rows that come in.
    if (IsOutRange(cellInfo) || (cellInfo.Rect ? !isForce : awaitsMover)) continue;
    if (!cellInfo.Rect) cellInfo.SetRect(&m_CellPool->UseObject());
    UpdateItem(cellInfo);
  }
}

void VerticalLoopScrollRect::UpdateItem(const CellInfo& cellInfo) {
  const int slot = cellInfo.Index;
  const bool isYetToBePassed =
      m_ChangeState == ChangeState::Prepared && slot >= m_AddIndex && slot < m_RemoveIndex;
  Call(m_UpdateItemAction, *cellInfo.Rect, slot, isYetToBePassed ? slot + 1 : slot);
}

void VerticalLoopScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  Call(m_DragAction, true);
}

void VerticalLoopScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  Call(m_DragAction, false);
}

int VerticalLoopScrollRect::GetVaildIndex(int index) const { return std::clamp(index, -1, SlotCount()); }

// From the content's top down to the row of `index`.
float VerticalLoopScrollRect::RowTop(int index) const {
  // The integer division puts a whole row at one height: with three columns, indexes 3 to 5 all
  // lie in row 1.
  return m_Top + Pitch() * static_cast<float>(index / m_Column);
}

Vec2 VerticalLoopScrollRect::CulContentSize(int num) const {
  // There is one gap fewer than there are columns: three cells of 100 with a spacing of 10 take
  // 320.
  const float cellsWidth = (m_CellSize.x + m_Spacing) * static_cast<float>(m_Column) - m_Spacing;
  return {m_Left + cellsWidth + m_Right, RowTop(num - 1) + m_CellSize.y + m_Bottom};
}

// Centred across, and scrolled to `y` as far as the content reaches.
Vec2 VerticalLoopScrollRect::ContentPositionAt(float y) const {
  const Vec2 room = m_Size - Content().Size();
  // For a view of 600 and a content of 1000, room.y is -400 and y stays within 0 to 400. A content
  // shorter than the view gives a negative upper limit, and the outer max then holds it at 0.
  return {room.x / 2, std::max(std::min(y, -room.y), 0.0f)};
}

Vec2 VerticalLoopScrollRect::CulContentPosition(int index) const {
  return ContentPositionAt(index < 0 ? 0 : RowTop(index));
}

Vec2 VerticalLoopScrollRect::CulDownPosition(int index) const {
  // Leaves the spacing and the inset below the row. With cells of 100, a spacing of 10, no top
  // margin and a view of 400, row 9 gives 990 + 110 - 400 + 6 = 706, so its lower edge lies 16
  // above the view's.
  return ContentPositionAt(RowTop(index) + Pitch() - m_Size.y + kBottomInset);
}

Vec2 VerticalLoopScrollRect::CulCenterPosition(int index) const {
  return ContentPositionAt(RowTop(index) + (m_CellSize.y - m_Size.y) / 2);
}

bool VerticalLoopScrollRect::IsOutRange(const CellInfo& cellInfo) const {
  // Sliding rows are drawn up to a place away from their slots.
  const float margin = m_ChangeState == ChangeState::Playing ? m_CellSize.y : 0;
  const float y = cellInfo.Pos.y + Content().AnchoredPosition().y;
  // Here y is the cell's top edge relative to the view's, growing upwards: below -m_Size.y it is
  // under the view, above m_CellSize.y it has wholly left over the top.
  return y < -m_Size.y - margin || y > m_CellSize.y + margin;
}

}  // namespace sumweave
