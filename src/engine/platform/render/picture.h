#pragma once

#include <span>
#include <vector>

#include "engine/platform/render/bitmap.h"

namespace sumweave {

// How one direction of a raster is laid out over a length, in pixels.
struct AxisLayout {
  int length = 0;
  int firstBorder = 0;
  int lastBorder = 0;
  bool isTiled = false;  // what lies between the borders repeats instead of stretching
};

// A raster seen through two tables that say which of its columns and rows each column and row shows.
// That one device stretches, slices, tiles and mirrors, with no seams and no copy of the pixels.
class Picture {
 public:
  explicit Picture(const Raster& raster);
  Picture(const Raster& raster, const AxisLayout& across, const AxisLayout& down);

  Vec2Int Size() const { return {static_cast<int>(m_Columns.size()), static_cast<int>(m_Rows.size())}; }
  void Mirror(bool horizontally, bool vertically);
  PixelRect OpaqueCore() const;

  bool RepeatsRowAbove(int y) const { return y > 0 && m_Rows[y] == m_Rows[y - 1]; }
  // As many pixels from `start` rightwards as `scratch` holds, copied there only if they must be.
  const Pixel* Fetch(Vec2Int start, std::span<Pixel> scratch) const;
  // Fills `out` with filtered samples along a line. Pixel centres lie at halves; outside is transparent.
  void Sample(Vec2 start, Vec2 step, std::span<Pixel> out) const;

 private:
  Pixel At(int x, int y) const;

  const Raster* m_Raster;
  std::vector<int> m_Columns;
  std::vector<int> m_Rows;
  bool m_HasPlainColumns;
};

}  // namespace sumweave
