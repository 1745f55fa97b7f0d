#pragma once

#include "engine/core/geometry.h"

namespace sumweave {

class DailyTaskBtn;
class Node;

// Where the Home tab keeps the daily-task button, which is made with the daily features. While that button
// is not yet part of the game, the slot stays empty and these calls do nothing; once it is, they pass
// straight through to it.
namespace DailyTaskSlot {

// The button at its place on the page, or null while there is none.
DailyTaskBtn* Build(Node& parent, Vec2 anchor, Vec2 position);
void Show(DailyTaskBtn* button, bool isDone);
void Hide(DailyTaskBtn* button);
void PlayIdleAni(DailyTaskBtn* button);

}  // namespace DailyTaskSlot
}  // namespace sumweave
