/*
 * Gives screens their shared helpers for delayed calls, child lists, heights, sorting and number
 * labels. The height helpers recurse through nested one-column groups, counting only active
 * children. The sorting helpers all work through the node's optional Sorting, where an empty value
 * means that the node isn't lifted.
 */
#include "common/extension_method.h"

#include <ranges>

#include "common/text_format.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace sumweave::ExtensionMethod {
namespace {

constexpr int kGuideSortingOrder = 11;
// Just under 1/255 (about 0.00392), so colours one 8-bit step apart in a single channel already
// count as different.
constexpr float kSameColorDistance = 0.0039f;

// A coroutine outlives the call that starts it, so the action is taken by value and kept in its
// frame.
Routine InvokeAfter(float seconds, Action action) {
  co_await WaitForSeconds{seconds};
  Call(action);
}

const LayoutGroup* ColumnOf(const Node& node) {
  const auto* group = node.Get<LayoutGroup>();
  return group && group->GetSettings().columns == 1 ? group : nullptr;
}

// Three active children with padding 10 and 10 and spacing 5 give 20 + 5 * 2 = 30.
float MarginsAndGaps(const LayoutGroup& column) {
  const auto gaps = static_cast<float>(GetActiveShowChilds(column.GetNode()).size()) - 1;
  return column.GetSettings().padding.top + column.GetSettings().padding.bottom +
         column.GetSettings().spacing.y * gaps;
}

}  // namespace

RoutineHandle DelayInvoke(Component& behaviour, Action action, float delayTime) {
  // Only this branch gives a handle to a routine; after an immediate call there is nothing to
  // stop, so the handle is empty.
  if (delayTime > 0) return behaviour.StartRoutine(InvokeAfter(delayTime, std::move(action)));
  Call(action);
  return {};
}

void ClearTransformChild(Node& node, bool checkActive) {
  // Both branches yield a separate vector, so destroying children can't disturb the iteration.
  const std::vector<Node*> children = checkActive ? GetActiveShowChilds(node) : node.Children();
  for (Node* child : std::views::reverse(children)) child->Destroy();
}

std::vector<Node*> GetActiveShowChilds(const Node& node) {
  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });
  return children;
}

float GetSafeHeight(const Node& node, bool addSafeLayoutInfo) {
  float sum = 0;
  for (const Node* child : GetActiveShowChilds(node)) {
    const LayoutGroup* inner = ColumnOf(*child);
    // A nested column is measured by its contents, not by its present Height. Its margins are
    // added here, so the recursive call passes false to avoid counting them twice.
    sum += inner ? MarginsAndGaps(*inner) + GetSafeHeight(*child, false) : child->Height();
  }
  const LayoutGroup* own = ColumnOf(node);
  // Unlike a nested column, the node's own counts only while it is active and enabled.
  if (addSafeLayoutInfo && own && own->IsActiveAndEnabled()) sum += MarginsAndGaps(*own);
  return sum;
}

void AddCanvas(Node& node, SortingLayer layer, int sortingOrder, bool hasRaycaster) {
  node.SetSorting(Sorting{layer, sortingOrder, hasRaycaster});
}

bool RemoveCanvas(Node& node) {
  const bool wasLifted = node.GetSorting().has_value();
  node.SetSorting(std::nullopt);
  return wasLifted;
}

void SetCanvasLayer(Node& node, SortingLayer layer, int sortingOrder) {
  // Changes layer and order but carries over the touch setting; a node that isn't lifted stays as
  // it is.
  if (const auto sorting = node.GetSorting()) AddCanvas(node, layer, sortingOrder, sorting->takesTouches);
}

void UpShowGuideUI(Node& node, bool isShow, bool hasRaycaster) {
  if (isShow) {
    AddCanvas(node, SortingLayer::UpDialog, kGuideSortingOrder, hasRaycaster);
  } else {
    RemoveCanvas(node);
  }
}

void ShowNum(Label& label, int num, bool hasSymbol) { label.SetText(NumText(num, hasSymbol)); }

void ShowCurrency(Label& label, int num, bool hasSymbol) { ShowCurrency(label, num, false, hasSymbol); }

void ShowCurrency(Label& label, int num, bool hasK, bool hasSymbol) {
  label.SetText(CurrencyText(num, hasK, hasSymbol));
}

void ShowProgress(Label& label, int num, int total) { label.SetText(fmt::format("{0}/{1}", num, total)); }

bool IsSameColor(const Color& first, const Color& second) {
  // std::hypot takes at most three arguments, so alpha joins in a second call; the result is the
  // distance over all four channels.
  const float rgbDistance = std::hypot(first.r - second.r, first.g - second.g, first.b - second.b);
  return std::hypot(rgbDistance, first.a - second.a) < kSameColorDistance;
}

}  // namespace sumweave::ExtensionMethod

namespace sumweave::ExtensionResources {

Routine LoadResourcesAsync(std::string path, std::function<void(const Templates::Builder*)> loaded) {
  // The lookup comes after the wait, so it sees the templates as they are one frame later.
  co_await WaitForNextFrame{};
  Call(loaded, Templates::Find(path));
}

}  // namespace sumweave::ExtensionResources
