#pragma once

namespace sumweave {

// The answer to a tap on a locked feature: how many games the player has completed, of the `threshold` that
// opens it.
void ShowLockToast(int threshold);

}  // namespace sumweave
