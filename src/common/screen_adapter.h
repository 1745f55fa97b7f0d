#pragma once

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/stage.h"

// The measures by which screens lay themselves out, in UI units. They are fixed at launch.
namespace sumweave::ScreenAdapter {

// 1080 wide on a screen narrower than 9:16; otherwise 1920 high.
inline Vec2 GetUISize() { return TheStage().CanvasSize(); }

// 0 when the width is the reference's, 1 when the height is.
inline int GetMatchWidthOrHeight() {
  const Vec2Int screen = TheDevice().Facts().screenSize;
  return screen.x * 16 < screen.y * 9 ? 0 : 1;
}

// The width, and the height from the bottom of the screen to the top of the safe area.
inline Vec2 GetUISafeSize() {
  const auto inset = static_cast<float>(TheDevice().Facts().safeAreaTopInset);
  return GetUISize() - Vec2{0, inset * TheStage().UnitsPerPixel()};
}

// UI units in one pixel of the window, as it is drawn now.
inline Vec2 GetUnitsPerDevicePixel() { return TheStage().UnitsPerFramePixel(); }

// The offset nearest to `offset` that moves whatever it places by whole pixels of the window. The parts of a
// piece each land on pixels by themselves, so only such a move keeps them together.
inline Vec2 ToWholePixels(Vec2 offset) {
  const Vec2 pixel = GetUnitsPerDevicePixel();
  return {std::round(offset.x / pixel.x) * pixel.x, std::round(offset.y / pixel.y) * pixel.y};
}

// UI units in one world unit.
inline float GetUIRatio() { return TheStage().UnitsPerWorldUnit(); }

}  // namespace sumweave::ScreenAdapter
