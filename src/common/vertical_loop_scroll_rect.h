#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/object_pool.h"
#include "engine/core/tween.h"
#include "engine/ui/scroll_view.h"

namespace sumweave {

// A long list of equal cells that has nodes only for the rows in view. It also plays a rise in rank: one row
// flies up to its new place while those that it passes slide down.
class VerticalLoopScrollRect : public ScrollView {
 public:
  using InitItemAction = std::function<void(Node& cell)>;
  // The two indexes differ only while a prepared rise shows the ranking as it was.
  using UpdateItemAction = std::function<void(Node& cell, int slot, int dataIndex)>;
  // The rising row, the wait before its flight, the time of each of the flight's two legs, and the hold
  // before it lands.
  using MoverAction = std::function<void(Node& cell, float waitTime, float legTime, float holdTime)>;

  // Every cell has the size that `cellTemplate` gives it.
  VerticalLoopScrollRect(Node& content, ViewTemplate<Node> cellTemplate);

  // Measures the viewport and empties the list. `dragAction` hears true when a drag begins, false when it
  // ends.
  void Init(InitItemAction initItemAction, UpdateItemAction updateItemAction,
            std::function<void(float)> valueChangedAction = {}, std::function<void(bool)> dragAction = {});

  // Shows `num` rows with the row `index` at the top; -1 is the top of the list.
  void ShowList(int num, int index = -1);
  // Shows the ranking before a rise from `lastIndex` to `nowIndex`, given data that is in the new order.
  void ShowRankUpList(int num, int lastIndex, int nowIndex);
  void PlayRankChangeAni(MoverAction itemAction, Action overAction);
  // Leaves everything where it is, and drops `overAction`.
  void StopAni();

  // Each scrolls to a row and refills the view.
  void ShowCenterCell(int index);
  void ShowUpCell(int index);
  void ShowDownCell(int index);

  // Stops the scrolling and refills every row in view.
  void UpdateList();
  void UpdateCell(int index);
  // Null for a row that is out of view or not in the list.
  Node* GetCell(int index) const;
  bool CheckIsShow(int index) const { return GetCell(index) != nullptr; }

  // Set by the template.
  int m_Column = 1;
  float m_Spacing = 0;
  float m_Top = 0;
  float m_Bottom = 0;
  float m_Left = 0;
  float m_Right = 0;

 private:
  struct CellInfo {
    void SetRect(Node* rect);
    void SetRectPos() const;
    // Lowers the progress, and tells whether that has begun the slide.
    bool UpdateAni(float value);

    int Index = 0;
    Vec2 Pos;
    Node* Rect = nullptr;
    // From 1 upwards the row waits at Pos + AniPos; from 1 down to 0 it slides to Pos.
    float AniProgress = 0;
    Vec2 AniPos;
  };

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  int SlotCount() const { return static_cast<int>(m_CellInfoList.size()); }
  bool IsSlot(int index) const { return index >= 0 && index < SlotCount(); }
  int GetVaildIndex(int index) const;
  float Pitch() const { return m_CellSize.y + m_Spacing; }
  float RowTop(int index) const;
  Vec2 CulContentSize(int num) const;
  Vec2 ContentPositionAt(float y) const;
  Vec2 CulContentPosition(int index) const;
  Vec2 CulDownPosition(int index) const;
  Vec2 CulCenterPosition(int index) const;
  bool IsOutRange(const CellInfo& cellInfo) const;

  Node& CreateCell(Node& parent);
  void BuildSlots(int num);
  void ClearCellList();
  void ScrollTo(Vec2 position);
  void UpdateCheck(bool isForce);
  void UpdateItem(const CellInfo& cellInfo);

  Node& LiftMover();
  Tween SlidePassedRows(float legTime);
  void LandMover();
  void PlayItemShakeAni(int index, int differ);

  ViewTemplate<Node> m_CellTemplate;
  InitItemAction m_InitItemAction;
  UpdateItemAction m_UpdateItemAction;
  std::function<void(bool)> m_DragAction;
  Vec2 m_Size;
  Vec2 m_CellSize;
  std::optional<ObjectPool<Node>> m_CellPool;
  std::vector<CellInfo> m_CellInfoList;

  enum class ChangeState { Idle, Prepared, Playing };
  ChangeState m_ChangeState = ChangeState::Idle;
  int m_RemoveIndex = -1;
  int m_AddIndex = -1;
  Handle<Node> m_Mover;
  Sequence m_RankUpAni;
  std::vector<Sequence> m_ItemAniList;
};

}  // namespace sumweave
