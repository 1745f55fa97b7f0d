#include "screens/play/tray/tray_layout.h"

#include <limits>

#include "puzzle/game_const.h"

namespace sumweave {
namespace {

using namespace GameConst;

// The screen's width less that of the tray's inner area.
constexpr float kSideRoom = 150;

struct TraySize {
  int mostTiles;
  int rows;
  float maxSide;
  float height;
};

constexpr TraySize kSizes[] = {
    {7, 1, MaxNumSide_1, NumRegionHeight_2},
    {16, 2, MaxNumSide_2, NumRegionHeight_2},
    {std::numeric_limits<int>::max(), 3, MaxNumSide_3, NumRegionHeight_3},
};

// The length of so many tiles with the gaps between them, in sides.
float Span(int tiles) { return static_cast<float>(tiles) + NumSpacingRatio * static_cast<float>(tiles - 1); }

float SideFor(int columns, float width, float maxSide) { return std::min(width / Span(columns), maxSide); }

// The most columns that cost the tiles no size and leave no row empty.
int GetMaxColumnCount(float width, int count, int lineCount, float maxSide) {
  int columns = std::max((count + lineCount - 1) / lineCount, 1);
  const int most = lineCount == 1 ? columns : (count - 1) / (lineCount - 1);
  while (columns < most && SideFor(columns + 1, width, maxSide) >= SideFor(columns, width, maxSide))
    ++columns;
  return columns;
}

}  // namespace

TrayLayout TrayLayout::For(int count, float uiWidth) {
  const TraySize& tray = *std::ranges::lower_bound(kSizes, count, {}, &TraySize::mostTiles);
  const Vec2 inner{uiWidth - kSideRoom, tray.height - 2 * NumRegion_TopBottom};
  const float maxSide = std::min(tray.maxSide, inner.y / Span(tray.rows));
  const int columns = GetMaxColumnCount(inner.x, count, tray.rows, maxSide);
  const float side = SideFor(columns, inner.x, maxSide);
  const Vec2 margin = (inner - side * Vec2{Span(columns), Span(tray.rows)}) / 2;
  return {{inner.x + 2 * NumRegion_LeftRight, tray.height}, side, columns, {margin.x, -margin.y}};
}

Vec2 TrayLayout::Slot(int index) const {
  const int row = index / columnCount;
  return startPos + Interval() * Vec2{static_cast<float>(index % columnCount), -static_cast<float>(row)};
}

float TrayLayout::Interval() const { return side + side * NumSpacingRatio; }

float TrayLayout::BlockWidth() const { return side * Span(columnCount); }

}  // namespace sumweave
