#pragma once

namespace sumweave::Nuvolo {

// A format travels by its name, in analytics and in preference keys.
enum class AdFormat { INTER, REWARDED, BANNER, APPOPEN };

}  // namespace sumweave::Nuvolo
