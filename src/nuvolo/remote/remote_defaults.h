#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sumweave::Nuvolo {

// The value that a remote key has until the server gives it another.
struct RemoteDefault {
  std::string key;
  std::variant<std::string, int64_t, bool> value;
};

using RemoteDefaults = std::vector<RemoteDefault>;

}  // namespace sumweave::Nuvolo
