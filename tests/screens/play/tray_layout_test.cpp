/*
 * Checks the grid that TrayLayout::For picks for a given number of tiles in a tray 1080 wide.
 */
#include "screens/play/tray/tray_layout.h"

#include <gtest/gtest.h>

namespace sumweave {
namespace {

TEST(TrayLayout, TilesAreAsLargeAsTheyMayBeAndCentred) {
  constexpr struct {
    int count, columns;
    float side, height;
  } kCases[] = {{1, 1, 120, 310},    {6, 6, 120, 310},  {7, 7, 103.56f, 310},
                {8, 6, 105, 310},    {12, 6, 105, 310}, {13, 7, 103.56f, 310},
                {16, 8, 90.2f, 310}, {17, 8, 90, 410},  {30, 10, 71.7f, 410}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.count);
    const TrayLayout layout = TrayLayout::For(expected.count, 1080);
    EXPECT_EQ(layout.columnCount, expected.columns);
    EXPECT_NEAR(layout.side, expected.side, 0.01);
    EXPECT_EQ(layout.size.y, expected.height);
    // The margin left of the first slot equals the one right of the last column: a single tile of
    // 120 stands at x = 405, as 930 - 405 - 120 = 405.
    EXPECT_NEAR(layout.Slot(0).x, 930 - layout.Slot(expected.columns - 1).x - layout.side, 0.01);
    EXPECT_NEAR(-layout.Slot(0).y, expected.height - 60 + layout.Slot(expected.count - 1).y - layout.side,
                0.01);
  }
}

}  // namespace
}  // namespace sumweave
