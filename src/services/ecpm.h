#pragma once

namespace sumweave {

// An eCPM is the revenue of this many impressions.
inline constexpr int kImpressionsPerEcpm = 1000;

constexpr double ToEcpm(double revenue) { return revenue * kImpressionsPerEcpm; }

}  // namespace sumweave
