/*
 * Keeps nodes for at most three pages around the current index and snaps the content to that page.
 * Init builds the pool and must come before Show, which sets the count, fills the window and jumps
 * to the page. Later changes go through UpdateItemList, which refills the window and moves
 * m_Index, while MoveShowPos scrolls there.
 */
#include "common/flip_page_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "common/extension_method.h"

namespace sumweave {
namespace {

constexpr int kWindowSize = 3;
constexpr float kFlickSpeed = 1500;
constexpr float kSnapTime = 0.3f;
constexpr float kShortestAnimatedSnap = 1;

// With the left edge as origin for content and pages alike, page 2 of width 400 lies at x 800 and
// is shown by a content offset of -800.
Node& PinToLeft(Node& node) { return node.SetAnchors(Anchor::kLeft, Anchor::kLeft).SetPivot(Anchor::kLeft); }

}  // namespace

void FlipPageScrollRect::Init(Vec2 itemSize, ViewTemplate<Node> pageTemplate, CreateAction createAction,
                              ShowAction showAction, UpdateNowAction updateNowAction) {
  m_ItemSize = itemSize;
  m_ShowAction = std::move(showAction);
  m_UpdateNowAction = std::move(updateNowAction);
  HideUI();
  ExtensionMethod::ClearTransformChild(PinToLeft(Content()), true);
  m_Pool.emplace(Content(), std::move(pageTemplate));
  m_Pool->Init(kWindowSize, [itemSize, createAction](Node& page) {
    Call(createAction, PinToLeft(page).SetSize(itemSize), itemSize);
  });
}

void FlipPageScrollRect::Show(int index, int count) {
  HideUI();
  m_Count = std::max(count, 0);
  // The clamp reads m_Count, so that is set first: index 9 of 5 pages becomes 4, and with no pages
  // the index is 0.
  m_Index = m_OldIndex = ClampToPages(index);
  Content().SetSize({PageX(m_Count), m_ItemSize.y});
  FillWindow(m_Index, true);
  MoveShowPos(false);
}

void FlipPageScrollRect::HideUI() {
  for (const auto& [index, page] : std::exchange(m_ItemList, {})) m_Pool->RecycleObject(page);
  m_Count = 0;
  m_IsInDrag = false;
}

Node* FlipPageScrollRect::GetNowItem() const {
  const auto entry = m_ItemList.find(m_Index);
  return entry == m_ItemList.end() ? nullptr : entry->second;
}

void FlipPageScrollRect::Move(bool isRight) {
  const int target = isRight ? m_Index + 1 : m_Index - 1;
  if (target < 0 || target >= m_Count) return;
  UpdateItemList(target);
  MoveShowPos(true);
}

void FlipPageScrollRect::UpdateItemList(int index) {
  index = ClampToPages(index);
  // During a drag that began on page 3, a request for page 5 changes nothing.
  if (m_Count == 0 || index == m_Index || (m_IsInDrag && std::abs(index - m_OldIndex) > 1)) return;
  FillWindow(index, false);
  m_Index = index;
  Call(m_UpdateNowAction, *GetNowItem(), index);
}

void FlipPageScrollRect::FillWindow(int center, bool tellsCurrent) {
  // Walks a copy, since entries are erased on the way. Leaving pages are recycled before others
  // are taken, so three nodes suffice: going from 5 to 6 frees page 4, then shows page 7.
  for (const auto& [index, page] : std::map(m_ItemList)) {
    if (std::abs(index - center) <= 1) continue;
    m_ItemList.erase(index);
    m_Pool->RecycleObject(page);
  }
  for (int index = std::max(center - 1, 0); index < std::min(center + 2, m_Count); ++index) {
    if (m_ItemList.contains(index)) continue;
    Node& page = m_Pool->UseObject().SetAnchoredPosition({PageX(index), 0});
    m_ItemList[index] = &page;
    Call(m_ShowAction, tellsCurrent && index == center, page, index);
  }
}

void FlipPageScrollRect::MoveShowPos(bool hasAni) {
  StopMovePos();
  const Vec2 target = GetNowShowPos();
  if (hasAni && Distance(Content().AnchoredPosition(), target) >= kShortestAnimatedSnap) {
    m_MoveAni = TweenAnchoredPosition(Content(), target, kSnapTime);
  } else {
    Content().SetAnchoredPosition(target);
  }
}

void FlipPageScrollRect::StopMovePos() {
  m_MoveAni.Kill();
  StopMovement();
}

int FlipPageScrollRect::GetNowShowIndex() const {
  if (m_ItemSize.x <= 0) return 0;
  return ClampToPages(static_cast<int>(std::nearbyint(-Content().AnchoredPosition().x / m_ItemSize.x)));
}

int FlipPageScrollRect::ClampToPages(int index) const { return std::max(std::min(index, m_Count - 1), 0); }

void FlipPageScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  m_IsInDrag = true;
  m_OldIndex = m_Index;
  StopMovePos();
}

void FlipPageScrollRect::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  UpdateItemList(GetNowShowIndex());
}

void FlipPageScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  int index = GetNowShowIndex();
  // A fast flick turns the page even when the content is still nearest to the current one.
  // Positive velocity carries the content right, towards the previous page.
  if (index == m_Index && std::abs(Velocity()) > kFlickSpeed) index += Velocity() > 0 ? -1 : 1;
  UpdateItemList(index);
  MoveShowPos(true);
  // Cleared last, because the one-page limit in UpdateItemList must still hold for the flick
  // above.
  m_IsInDrag = false;
}

void FlipPageScrollRect::OnWheel(float notches) {
  if (notches != 0 && !m_IsInDrag && !m_MoveAni.IsActive()) Move(notches < 0);
}

}  // namespace sumweave
