#pragma once

#include "common/screen_adapter.h"
#include "puzzle/game_const.h"

namespace sumweave {

// How the game screen shares out the screen's height, in UI units. Of what a screen has beyond the reference,
// some goes around the title bar and the prop bar, and the rest to the board.
struct GameLayout {
  static GameLayout ForScreen() {
    using namespace GameConst;
    const float safeTop = ScreenAdapter::GetUISafeSize().y;
    const float unsafeBottom =
        static_cast<float>(TheDevice().Facts().safeAreaBottomInset) * TheStage().UnitsPerPixel();
    const float safeHeight = safeTop - unsafeBottom;
    const float tallness = (safeHeight - ScreenHeight) / (ScreenAdapterHeight - ScreenHeight);
    return {.unsafeTop = ScreenAdapter::GetUISize().y - safeTop,
            .unsafeBottom = unsafeBottom,
            .safeHeight = safeHeight,
            .titleSpacing = TitleAdapterSpacing * tallness,
            .propSpacing = PropAdapterSpacing * tallness};
  }

  // From the safe area's edges to the board and to the tray, and what those two have between them.
  float BoardTop() const { return GameConst::TitleHeight + titleSpacing; }
  float TrayBottom() const { return GameConst::BannerHeight + GameConst::PropRegionHeight + propSpacing; }
  float RemainHeight() const { return safeHeight - BoardTop() - TrayBottom(); }

  float unsafeTop;
  float unsafeBottom;
  float safeHeight;
  float titleSpacing;
  float propSpacing;
};

}  // namespace sumweave
