#include "engine/platform/render/bitmap.h"

#include <algorithm>

namespace sumweave {

Bitmap::Bitmap(const PixelView& pixels) : Bitmap(pixels.Size()) {
  for (int y = 0; y < m_Size.y; ++y) std::copy_n(pixels.Row(y), m_Size.x, Row(y));
}

PixelRect Bitmap::FindOpaqueCore() const {
  if (m_Pixels.empty()) return {};
  const Vec2Int middle{m_Size.x / 2, m_Size.y / 2};
  PixelRect core{0, middle.y, m_Size.x, middle.y};

  const auto tryToAddRow = [&](int y) {
    if (y < 0 || y >= m_Size.y || !IsOpaque(Row(y)[middle.x])) return false;
    PixelRect grown{middle.x, std::min(core.top, y), middle.x, std::max(core.bottom, y + 1)};
    while (grown.left > core.left && IsOpaque(Row(y)[grown.left - 1])) --grown.left;
    while (grown.right < core.right && IsOpaque(Row(y)[grown.right])) ++grown.right;
    if (grown.Area() < core.Area()) return false;
    core = grown;
    return true;
  };
  while (tryToAddRow(core.bottom) || tryToAddRow(core.top - 1)) {
  }
  return core;
}

PixelRect Bitmap::FindExtent() const {
  PixelRect extent;
  for (int y = 0; y < m_Size.y; ++y) {
    const Pixel* row = Row(y);
    int left = 0, right = m_Size.x;
    while (left < right && row[left] == 0) ++left;
    if (left == right) continue;
    while (row[right - 1] == 0) --right;
    extent = extent.Union({left, y, right, y + 1});
  }
  return extent;
}

}  // namespace sumweave
