#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace sumweave {

// The values of these enumerations are written into level strings and saved games.

enum class CellType {
  Num,      // given, or fixed by a hint or by the difficulty adjustment
  WaitNum,  // a blank, to be filled from the tray
  Operator,
};

enum class PutResult { None, Correct, Invaild };

enum class LineState {
  None,   // incomplete, or not an equation
  Vaild,  // the equation holds
  Error,  // complete and wrong
};

enum class Direction { None, Right, Up, Left, Down };

// What an operator cell holds as its value.
namespace OperatorCode {
inline constexpr int kEquals = 0;
inline constexpr int kPlus = 1;
inline constexpr int kMinus = 2;
inline constexpr int kTimes = 3;
inline constexpr int kDivide = 4;
}  // namespace OperatorCode

// A line and the state it is in.
struct LineStateEntry {
  int id = 0;
  LineState state = LineState::None;

  bool operator==(const LineStateEntry&) const = default;
};

// The lines that a move changed, with their new states, in the order they were judged.
using LineChanges = std::vector<LineStateEntry>;

namespace GameExtensionMethod {

// The step from one cell of a line to the next; y grows upwards.
constexpr Vec2Int GetForward(Direction direct) {
  switch (direct) {
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    case Direction::Left: return {-1, 0};
    case Direction::Down: return {0, -1};
    case Direction::None: break;
  }
  return {0, 0};
}

// The rotation about the z axis, in degrees, that turns "right" into the direction.
constexpr float GetAngle(Direction direct) {
  return direct == Direction::None ? 0.0f : 90.0f * static_cast<float>(static_cast<int>(direct) - 1);
}

}  // namespace GameExtensionMethod
}  // namespace sumweave
