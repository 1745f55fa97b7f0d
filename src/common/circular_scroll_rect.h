#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/object_pool.h"
#include "engine/core/tween.h"
#include "engine/ui/scroll_view.h"

namespace sumweave {

// A recycling grid, for the node of a ScrollView of either axis.
class CircularScrollRect : public Component {
 public:
  using FillAction = std::function<void(Node& cell, int index)>;

  explicit CircularScrollRect(ViewTemplate<Node> cellTemplate) : m_CellTemplate(std::move(cellTemplate)) {}

  void Init(FillAction callback, std::function<void(float)> onValueChanged = {});
  // Shows `num` items, scrolled to the item `index`.
  void ShowList(int num, int index = 0);

  // Refills every cell in view.
  void UpdateList() { Refresh(true); }
  // Here alone, `index` counts from 1.
  void UpdateCell(int index);
  // Each scrolls to an item: to the middle of the view, to its start, and to its start over `delayTime`.
  void UpdateCenterCell(int index);
  void SetPosition(int index);
  void TweenMoveToPos(int index, float delayTime);

  // Null for an item that is out of view or not in the list.
  Node* GetCellObj(int index) const;
  // The cells in view from the item `index` on.
  std::vector<Node*> GetObjList(int index) const;
  bool CheckIsShow(int index) const { return GetCellObj(index) != nullptr; }

  // Set by the template. `m_Row` counts the cells across the scrolling; the margins lie along it.
  float m_Spacing = 0;
  int m_Row = 1;
  float Top = 0;
  float Bottom = 0;
  bool m_IsClearList = false;  // whether a new list gives up the old one's cells first

 private:
  // Converts between (x, y) and (along, across); the same exchange serves both ways.
  Vec2 Oriented(Vec2 v) const { return m_ScrollRect->GetAxis() == Axis::Horizontal ? v : Vec2{v.y, v.x}; }
  int Count() const { return static_cast<int>(m_CellInfos.size()); }
  float CellLength() const { return Oriented(m_CellSize).x; }
  float ViewLength() const { return Oriented(m_ScrollRect->Viewport().Size()).x; }
  float CellStart(int index) const;
  Vec2 CulCellPosition(int index) const;
  Vec2 CulContentPosition(int index, float lead) const;
  bool IsOutRange(int index) const;
  void ScrollTo(Vec2 position);
  void Refresh(bool isForce);

  ViewTemplate<Node> m_CellTemplate;
  FillAction m_FunCallback;
  ScrollView* m_ScrollRect = nullptr;
  Vec2 m_CellSize;
  std::optional<ObjectPool<Node>> m_Pool;
  std::vector<Node*> m_CellInfos;  // null for an item out of view
  Tween m_Move;
};

}  // namespace sumweave
