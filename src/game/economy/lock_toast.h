#pragma once

#include <string>

namespace sumweave {

// The answer to a tap on a locked feature: how many games the player has completed, of the `threshold` that
// opens it.
void ShowLockToast(int threshold);
// The same count on a locked button: "(3/5)".
std::string LockProgressText(int threshold);

}  // namespace sumweave
