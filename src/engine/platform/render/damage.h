#pragma once

#include <vector>

#include "engine/platform/render/pixel_rect.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// Whether the two draw the same pixels.
bool LooksSame(const DrawCommand& a, const DrawCommand& b);

// A command of either list that the other doesn't have in the same order. Where one took the place of
// another, as a moved sprite does, the change has both.
struct Change {
  const DrawCommand* before = nullptr;
  const DrawCommand* after = nullptr;
};

// How `after` differs from `before`: the changes in the lists' order, and for each command of `after` the
// index in `before` of the one that it equals, or kNew. Wherever none of the changed commands reaches, the
// two lists look the same.
struct ListChanges {
  static constexpr std::size_t kNew = ~std::size_t{0};

  std::vector<Change> changes;
  std::vector<std::size_t> sources;
};
ListChanges Changes(const DrawList& before, const DrawList& after);
// The commands of those changes.
std::vector<const DrawCommand*> ChangedCommands(const DrawList& before, const DrawList& after);

// The part of a frame that must be painted again, as a few rectangles that don't overlap.
class Damage {
 public:
  void Add(PixelRect area);
  // Keeps its memory for the next frame's.
  void Clear() { m_Areas.clear(); }
  bool Overlaps(const PixelRect& area) const;
  const std::vector<PixelRect>& Areas() const { return m_Areas; }

 private:
  std::vector<PixelRect> m_Areas;
};

}  // namespace sumweave
