#pragma once

#include <string>
#include <vector>

#include "common/forward_timer.h"
#include "common/templates.h"
#include "common/timer.h"
#include "engine/core/color.h"
#include "engine/core/node.h"

namespace sumweave {

class Label;

// Small things that every screen does with nodes and labels.
namespace ExtensionMethod {

// For a part that a template may have left out.
inline void SafeSetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

// Calls `action` at once when the delay is not above 0. Otherwise it waits in a routine of `behaviour`, and
// so is dropped if that is hidden meanwhile.
RoutineHandle DelayInvoke(Component& behaviour, Action action, float delayTime);

// Moves the node along one axis of its anchored position.
inline void SetAnchoredX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }
inline void SetAnchoredY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

// Destroys the children or, with `checkActive`, the active ones.
void ClearTransformChild(Node& node, bool checkActive = false);
std::vector<Node*> GetActiveShowChilds(const Node& node);
// The height of the active children stacked in a column, with the margins and gaps of the columns among them
// and, with `addSafeLayoutInfo`, of the node's own.
float GetSafeHeight(const Node& node, bool addSafeLayoutInfo = true);

inline Timer& CreateTimer(Node& node) { return node.Add<Timer>(); }
inline ForwardTimer& CreateForwardTimer(Node& node) { return node.Add<ForwardTimer>(); }

// Lifts the node to a layer and order of its own; without `hasRaycaster`, touches pass through it.
void AddCanvas(Node& node, SortingLayer layer, int sortingOrder, bool hasRaycaster);
// Puts it back, and tells whether it was lifted.
bool RemoveCanvas(Node& node);
// Only for a node that is lifted.
void SetCanvasLayer(Node& node, SortingLayer layer, int sortingOrder);
// Lifts the node above the popups, or puts it back.
void UpShowGuideUI(Node& node, bool isShow, bool hasRaycaster = true);

// With `hasSymbol`, a number above zero begins with "+".
void ShowNum(Label& label, int num, bool hasSymbol);
// "12,345" or, with `hasK`, "12.3K".
void ShowCurrency(Label& label, int num, bool hasSymbol);
void ShowCurrency(Label& label, int num, bool hasK, bool hasSymbol);
// "2/3"
void ShowProgress(Label& label, int num, int total);

constexpr bool IsChinese(char32_t character) { return character >= U'\u4E00' && character <= U'\u9FA5'; }
// Whether they differ by less than one step of an 8-bit channel.
bool IsSameColor(const Color& first, const Color& second);
// Both bounds included.
constexpr bool IsInRange(Vec2Int range, Vec2Int point) {
  return point.x >= 0 && point.x <= range.x && point.y >= 0 && point.y <= range.y;
}

}  // namespace ExtensionMethod

namespace ExtensionResources {

// For a routine to await: a frame later, hands over the template at `path`, or null.
Routine LoadResourcesAsync(std::string path, std::function<void(const Templates::Builder*)> loaded);

}  // namespace ExtensionResources
}  // namespace sumweave
