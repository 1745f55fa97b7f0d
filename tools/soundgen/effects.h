#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "soundgen/track.h"

namespace sumweave {

// The recipe of one sound effect.
struct Effect {
  std::string_view name;
  double loudness;  // dB below full scale of its loudest tenth of a second
  void (*compose)(Track&);
  std::optional<double> loopSeconds = std::nullopt;
};

std::span<const Effect> AllEffects();

}  // namespace sumweave
