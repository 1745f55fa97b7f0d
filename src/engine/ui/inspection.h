#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace sumweave {

class Node;

// What a player could see of a node, for tests and tools.
struct NodeReport {
  Node* node;
  Rect bounds;                      // on the canvas
  bool isTappable;                  // it handles touches, and a press at its centre would reach it now
  std::optional<std::string> text;  // of a label, without its markup
  bool overflows;                   // the text doesn't fit, or lacks a glyph
};

// Every visible node, in drawing order.
std::vector<NodeReport> InspectStage();

}  // namespace sumweave
