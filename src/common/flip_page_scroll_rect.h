#pragma once

#include <functional>
#include <map>
#include <optional>

#include "common/object_pool.h"
#include "engine/core/tween.h"
#include "engine/ui/scroll_view.h"

namespace sumweave {

// A horizontal pager of equal pages, which it places and snaps to. Only the current page and its two
// neighbours have nodes. One drag, flick or turn of the wheel moves one page at most.
class FlipPageScrollRect : public ScrollView {
 public:
  using CreateAction = std::function<void(Node& page, Vec2 size)>;
  // Fills a page that comes into the window. `isNow` is true only for the current page of a Show.
  using ShowAction = std::function<void(bool isNow, Node& page, int index)>;
  // Another page has become the current one.
  using UpdateNowAction = std::function<void(Node& page, int index)>;

  explicit FlipPageScrollRect(Node& content) : ScrollView(content, Axis::Horizontal) {}

  void Init(Vec2 itemSize, ViewTemplate<Node> pageTemplate, CreateAction createAction, ShowAction showAction,
            UpdateNowAction updateNowAction);
  void Show(int index, int count);
  // Returns every page to the pool.
  void HideUI();

  // The current page; null while hidden.
  Node* GetNowItem() const;
  // Slides to the next or the previous page, if there is one.
  void Move(bool isRight);
  // Makes a page the current one, without scrolling to it.
  void UpdateItemList(int index);
  // Scrolls to the current page.
  void MoveShowPos(bool hasAni);
  void StopMovePos();
  // The page nearest to where the content is.
  int GetNowShowIndex() const;
  // Where the content is when it shows the current page.
  Vec2 GetNowShowPos() const { return {-PageX(m_Index), 0}; }

 private:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  float PageX(int index) const { return static_cast<float>(index) * m_ItemSize.x; }
  int ClampToPages(int index) const;
  void FillWindow(int center, bool tellsCurrent);

  Vec2 m_ItemSize;
  ShowAction m_ShowAction;
  UpdateNowAction m_UpdateNowAction;
  std::optional<ObjectPool<Node>> m_Pool;
  std::map<int, Node*> m_ItemList;  // the window's pages, by index
  int m_Index = 0;
  int m_Count = 0;
  bool m_IsInDrag = false;
  int m_OldIndex = 0;  // where the drag began
  Tween m_MoveAni;
};

}  // namespace sumweave
