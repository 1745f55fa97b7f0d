#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace sumweave {

// Arranges its node's active children, at their own sizes, in rows read from the top left.
class LayoutGroup : public Component {
 public:
  static constexpr int kOneRow = 0;

  struct Settings {
    int columns = 1;  // 1 makes a column, kOneRow a row, more a grid
    Vec2 spacing;
    Edges padding;
    // Where the whole lies in the node, each row in the whole, and each child in its row.
    Vec2 alignment = Anchor::kCenter;
    // Whether the node takes the size of what it holds.
    bool fitsWidth = false;
    bool fitsHeight = false;

    bool operator==(const Settings&) const = default;
  };

  static Settings Row(float spacing, Vec2 alignment = Anchor::kCenter) {
    return {kOneRow, {spacing, 0}, {}, alignment};
  }
  static Settings Column(float spacing, Vec2 alignment = Anchor::kTop) {
    return {1, {0, spacing}, {}, alignment};
  }

  explicit LayoutGroup(const Settings& initial) : m_Settings(initial) {}

  // Happens by itself before each frame is drawn; call it to read positions or sizes sooner. Children are
  // moved only when the arrangement has changed, so in between they can be animated. While no node's size,
  // anchors, pivot, children, components or activity has changed, nor the settings, nothing is worked out.
  void Rebuild();
  // How many times the arrangement has been worked out.
  int Arrangements() const { return m_Arrangements; }

  const Settings& GetSettings() const { return m_Settings; }
  // For a change to the settings, which the next layout then arranges.
  Settings& EditSettings();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Arrange();
  // Whether what it arranged last still holds, and likewise for the groups that it arranged inside.
  bool IsArranged() const;

  Settings m_Settings;
  std::vector<std::pair<Node*, Vec2>> m_Arrangement;
  // What the last arrangement was worked out from.
  std::optional<std::uint64_t> m_ArrangedAt;
  Settings m_ArrangedWith;
  // Its children's groups, which it arranges first.
  std::vector<const LayoutGroup*> m_Inners;
  int m_Arrangements = 0;
};

// Keeps its node out of the parent's LayoutGroup, as a background or a badge wants.
class IgnoreLayout : public Component {};

}  // namespace sumweave
