#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "engine/ui/input.h"
#include "screens/play/board/game_state.h"

namespace sumweave {

class Label;
class NumData;

// The board, as a tile knows it. The tile reports its gestures, and the board decides what they do.
class NumListener {
 public:
  virtual ~NumListener() = default;

  virtual TouchType GetTouchType() const = 0;
  // Pressed while a cell was selected, and released without having been carried.
  virtual void ClickNumItem(NumData& numData) = 0;
  virtual void BeginDragNumItem(NumData& numData) = 0;
  // Every frame while the tile is carried, with its world position.
  virtual void DragNumItem(NumData& numData, Vec2 showPos) = 0;
  virtual void EndDragNumItem(NumData& numData) = 0;
};

// One tile. Its node is its slot in the tray, and stays there while the moving part is carried above the
// finger or flies to a cell and back. Starting any move ends the one before, without its `doneAction`.
class NumItem : public Component, public PressHandler, public DragHandler {
 public:
  // A tile lies under `highParent` while it moves. The two parents cover the same rectangle.
  void Init(NumListener& listener, Node& restParent, Node& highParent);
  // `showPos` is the slot's top left corner. With `hasAni` the tile is unseen until PlayEnterAni.
  void SetData(NumData& numData, float side, Vec2 showPos, bool hasAni);
  void OnRecycle();

  // Null while the view is in the pool.
  const NumData* Data() const { return m_NumData; }
  // The resting point, in the world.
  Vec2 GetPos() const;
  // The slot, which stays in the tray while the tile moves.
  Node& GetRect() const { return GetNode(); }

  void SetEnable(bool hasClick, bool hasDrag);
  // Lifts the tile above the tutorial's mask, or puts it back.
  void SetHighLayer(bool isHigh);

  void PlayEnterAni();
  // Both move the slot from under the tile. Only with the second does the tile follow.
  void ResetPos(Vec2 showPos);
  void PlaySortAni(Vec2 showPos);
  // Flies to a cell, where a number that has been placed hides its tile.
  void PlayMoveAni(Vec2 targetPos, float time, Action doneAction);
  // Lets go of the finger and drops back into the slot.
  void PutNumFailure();
  // Appears on a cell and flies home.
  void SetTakeDown(Vec2 cellPos);
  // Appears on a cell and rises to the finger. The cell has the pointer, and so must call Release.
  void DragCellNum(Vec2 cellPos);
  void Release();
  // Puts the moving part under the finger, as it stands, without a lift.
  void UpdateTakeDownPos();

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_MoveRect = nullptr;
  Node* m_SelectedObj = nullptr;
  Node* m_ShadowImageObj = nullptr;
  Node* m_ScaleRect = nullptr;
  Label* m_ShowText = nullptr;
  TouchArea* m_TouchGraphic = nullptr;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnUpdate(float) override;

  void StartDrag();
  void LetGo();
  bool IsCarried() const { return m_IsDrag && m_HasDrag; }
  // Places the tile that share of the way from `startPos` to its place above the finger.
  void FollowPointer(Vec2 startPos, float progress);

  void ShowAt(Vec2 cellPos);
  void UpdateSelected(bool isSelected);
  void UpdateTouch();
  void FinishEnterAni();
  Sequence& BeginMove();
  void PlayUpAni();
  void PlayDownAni(float time, bool isUp);

  NumListener* m_Listener = nullptr;
  Node* m_RestParent = nullptr;
  Node* m_HighParent = nullptr;
  NumData* m_NumData = nullptr;
  bool m_HasClick = true;
  bool m_HasDrag = true;
  bool m_IsDown = false;
  bool m_IsDrag = false;
  Tween m_EnterAni;
  Sequence m_MoveAni;
};

NumItem& BuildNumItem(Node& parent);

}  // namespace sumweave
