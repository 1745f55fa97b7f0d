#pragma once

#include "soundgen/effects.h"
#include "soundgen/track.h"

namespace sumweave {

// The finished effect: in the room that all share, ending in silence or looping without a seam, at its
// loudness.
Samples Render(const Effect& effect);

}  // namespace sumweave
