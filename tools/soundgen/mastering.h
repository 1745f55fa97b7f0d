#pragma once

#include "effects.h"
#include "track.h"

namespace sumweave {

// The finished effect: in the room that all share, ending in silence or looping without a seam, at its
// loudness.
Samples Render(const Effect& effect);

}  // namespace sumweave
