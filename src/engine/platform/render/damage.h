#pragma once

#include <vector>

#include "engine/platform/render/pixel_rect.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// Whether the two draw the same pixels.
bool LooksSame(const DrawCommand& a, const DrawCommand& b);

// The commands of either list that the other doesn't have in the same order. Wherever none of them
// reaches, the two lists look the same.
std::vector<const DrawCommand*> ChangedCommands(const DrawList& before, const DrawList& after);

// The part of a frame that must be painted again, as a few rectangles that don't overlap.
class Damage {
 public:
  void Add(PixelRect area);
  bool Overlaps(const PixelRect& area) const;
  const std::vector<PixelRect>& Areas() const { return m_Areas; }

 private:
  std::vector<PixelRect> m_Areas;
};

}  // namespace sumweave
