#pragma once

#include <string_view>

namespace sumweave::Nuvolo {

enum class AdFormat { INTER, REWARDED, BANNER, APPOPEN };

// The name by which a format travels in analytics and in preference keys.
constexpr std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::INTER: return "INTER";
    case AdFormat::REWARDED: return "REWARDED";
    case AdFormat::BANNER: return "BANNER";
    case AdFormat::APPOPEN: return "APPOPEN";
  }
  return "";
}

}  // namespace sumweave::Nuvolo
