#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sumweave::Nuvolo {

// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// The parts of "scheme://host/path?query#fragment" that deep links use. What is missing is empty.
struct Uri {
  static Uri Parse(std::string_view address);

  std::string QueryValue(const std::string& name, std::string_view fallback) const;

  // Both in lower case.
  std::string scheme;
  std::string host;
  std::map<std::string, std::string> query;
  // The query has a broken escape, so only its plain "name=value" parts were taken, undecoded.
  bool isQueryMalformed = false;
};

}  // namespace sumweave::Nuvolo
