#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

class Node;

// An active node, with all that it inherits from its ancestors worked out.
struct PlacedNode {
  Node* node = nullptr;
  Rect rect;  // local
  Affine toCanvas;
  Rect clip;  // on the canvas
  std::optional<SpriteMask> mask;
  float alpha = 1;
  int depth = 0;  // its sorting layer and order in one number
  bool takesTouches = true;
  bool isRescaling = false;

  bool operator==(const PlacedNode&) const = default;
};

// Every active node, back to front. Drawing, hit tests and inspection all go by this, so they can't disagree.
std::vector<PlacedNode> WalkStage();
// For tests: every walk that keeps what an earlier one found also walks afresh, and logs an error where the
// two differ.
void CheckStageWalks(bool isChecking);

// The node that a touch at a canvas position hits.
Node* HitTest(const std::vector<PlacedNode>& nodes, Vec2 position);

// The node that a press on `hit` goes to.
Node* PressTargetOf(Node* hit);

}  // namespace sumweave
