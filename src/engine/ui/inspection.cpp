/*
 * Reports the nodes that show on the canvas. One walk of the stage serves both the list and the
 * hit tests, so the reports agree with each other.
 */
#include "engine/ui/inspection.h"

#include "engine/core/node.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/stage_walk.h"

namespace sumweave {
namespace {

constexpr float kFaintestSeen = 0.01f;

// A node may have several handlers, such as a button and its press effect; any of them can veto.
bool AcceptsTouches(const Node& node) {
  bool hasHandler = false;
  for (const auto& component : node.Components()) {
    const auto* handler = dynamic_cast<const PressHandler*>(component.get());
    if (handler && !(component->IsEnabled() && handler->AcceptsTouches())) return false;
    hasHandler |= handler != nullptr;
  }
  return hasHandler;
}

}  // namespace

std::vector<NodeReport> InspectStage() {
  const std::vector<PlacedNode> nodes = WalkStage();
  std::vector<NodeReport> reports;
  for (const PlacedNode& placed : nodes) {
    Node& node = *placed.node;
    const Rect bounds = placed.toCanvas.Bounds(placed.rect);
    // The root, which has no parent, is left out, as are nodes that are almost clear or wholly
    // clipped away.
    if (!node.Parent() || placed.alpha < kFaintestSeen || bounds.Intersection(placed.clip).IsEmpty())
      continue;

    NodeReport report{&node, bounds};
    // The press must end up at this very node: a child with its own press handler over the centre
    // makes its parent untappable there.
    report.isTappable = AcceptsTouches(node) && PressTargetOf(HitTest(nodes, bounds.Center())) == &node;
    if (const Label* label = node.Get<Label>(); label && label->IsEnabled()) {
      report.text = label->ShownText();
      report.overflows = label->Overflows();
    }
    reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace sumweave
