#pragma once

#include <string>

#include "soundgen/track.h"

namespace sumweave {

// The bytes of a 16-bit mono WAV file.
std::string EncodeWave(const Samples& samples);

}  // namespace sumweave
