/*
 * Shows a long list with cells for just the items in view. `m_CellInfos` has a slot for each item,
 * and Refresh moves cells between those slots and the pool as the content scrolls. Init has to
 * come first, since it finds the ScrollView and measures a cell; ShowList then sets the number of
 * slots and the content's size. Positions are worked out along and across the scrolling, and
 * Oriented and `kGrowth` turn them into x and y.
 */
#include "common/circular_scroll_rect.h"

#include <algorithm>
#include <string>

namespace sumweave {
namespace {

// The grid grows rightwards and downwards, and y points up.
constexpr Vec2 kGrowth{1, -1};

}  // namespace

void CircularScrollRect::Init(FillAction callback, std::function<void(float)> onValueChanged) {
  m_FunCallback = std::move(callback);
  if (!m_ScrollRect) {
    m_ScrollRect = GetNode().Get<ScrollView>();
    m_Pool.emplace(m_ScrollRect->Content().Place(Anchor::kTopLeft, {}, {}).SetPivot(Anchor::kTopLeft),
                   m_CellTemplate);
    m_Pool->Init(1, [this](Node& cell) {
      m_CellSize = cell.Size();
      cell.Place(Anchor::kTopLeft, {}, m_CellSize).SetPivot(Anchor::kTopLeft);
    });
  }
  // Init may be called again with new callbacks; without this, each call would add another refresh
  // to every scroll.
  m_ScrollRect->scrolled.Disconnect(*this);
  m_ScrollRect->scrolled.Connect(*this, [this](float) { Refresh(false); });
  m_ScrollRect->scrolled.Connect(*this, std::move(onValueChanged));
}

void CircularScrollRect::ShowList(int num, int index) {
  // A count below 1 changes nothing, so the previous list stays.
  if (num < 1) return;
  // Surplus cells go back before the resize drops their pointers: from 10 items to 6, slots 6 to 9
  // are emptied, or all 10 with `m_IsClearList`. Slots out of view pass null to the pool.
  for (int i = m_IsClearList ? 0 : num; i < Count(); ++i)
    m_Pool->RecycleObject(std::exchange(m_CellInfos[i], nullptr));
  m_CellInfos.resize(num);

  // With 7 items, 3 across, cells 100 long, spacing 10, Top 20 and Bottom 5, the last line starts
  // at 240 and the length is 355.
  const float length = CellStart(num - 1) + CellLength() + m_Spacing + Bottom;
  const float breadth = Oriented(m_ScrollRect->Viewport().Size()).y;
  m_ScrollRect->Content().SetSize(Oriented({std::max(length, ViewLength()), breadth}));
  SetPosition(index);
}

// An item out of view needs no refill now, as Refresh fills its cell when it scrolls in.
void CircularScrollRect::UpdateCell(int index) {
  if (Node* cell = GetCellObj(index - 1)) Call(m_FunCallback, *cell, index - 1);
}

void CircularScrollRect::UpdateCenterCell(int index) {
  ScrollTo(CulContentPosition(index, (ViewLength() - CellLength()) / 2));
}

void CircularScrollRect::SetPosition(int index) { ScrollTo(CulContentPosition(index, Top)); }

void CircularScrollRect::TweenMoveToPos(int index, float delayTime) {
  // Two tweens must not move the content at once.
  m_Move.Kill();
  m_ScrollRect->SetEnabled(false);
  m_Move = TweenAnchoredPosition(m_ScrollRect->Content(), CulContentPosition(index, Top), delayTime);
  m_Move.OnComplete(Guard([this] { m_ScrollRect->SetEnabled(true); }));
}

Node* CircularScrollRect::GetCellObj(int index) const {
  return index >= 0 && index < Count() ? m_CellInfos[index] : nullptr;
}

std::vector<Node*> CircularScrollRect::GetObjList(int index) const {
  // The clamp turns a negative index into the first item and one past the end into an empty
  // result.
  std::vector<Node*> cells(m_CellInfos.begin() + std::clamp(index, 0, Count()), m_CellInfos.end());
  std::erase(cells, nullptr);
  return cells;
}

float CircularScrollRect::CellStart(int index) const {
  return Top + (CellLength() + m_Spacing) * static_cast<float>(index / m_Row);
}

Vec2 CircularScrollRect::CulCellPosition(int index) const {
  const float across = (Oriented(m_CellSize).y + m_Spacing) * static_cast<float>(index % m_Row);
  return Oriented({CellStart(index), across}) * kGrowth;
}

// The position that leaves `lead` between the view's start and the item, as far as the content reaches.
Vec2 CircularScrollRect::CulContentPosition(int index, float lead) const {
  // An index past the end means the last item. With content 1000 long and a view of 400, an item
  // at 700 with a lead of 20 asks for 680 but gets 600, the furthest the content can move.
  const float wanted = CellStart(std::min(index, Count() - 1)) - lead;
  const float reach = Oriented(m_ScrollRect->Content().Size()).x - ViewLength();
  return -Oriented({std::max(std::min(wanted, reach), 0.0f), 0}) * kGrowth;
}

bool CircularScrollRect::IsOutRange(int index) const {
  const float start =
      Oriented((CulCellPosition(index) + m_ScrollRect->Content().AnchoredPosition()) * kGrowth).x;
  // A cell that just touches either edge still counts as in view: with cells of 100 in a view of
  // 500, starts from -100 to 500 do.
  return start < -CellLength() || start > ViewLength();
}

void CircularScrollRect::ScrollTo(Vec2 position) {
  // Ends a running tween first, which would otherwise carry the content away from `position`.
  m_Move.Complete();
  m_ScrollRect->StopMovement();
  m_ScrollRect->Content().SetAnchoredPosition(position);
  Refresh(true);
}

void CircularScrollRect::Refresh(bool isForce) {
  for (int i = 0; i < Count(); ++i) {
    Node*& cell = m_CellInfos[i];
    if (IsOutRange(i)) {
      // Giving cells back during the pass lets later items in the same pass take them from the
      // pool.
      m_Pool->RecycleObject(std::exchange(cell, nullptr));
    } else if (!cell || isForce) {
      if (!cell) cell = &m_Pool->UseObject();
      // The cell has its name and position before the callback fills it.
      Call(m_FunCallback, cell->SetName(std::to_string(i)).SetAnchoredPosition(CulCellPosition(i)), i);
    }
  }
}

}  // namespace sumweave
