#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sumweave {

using ServiceValue = std::variant<int64_t, double, std::string>;

// The parameters of an event as an outside service takes them: in order, and a name may repeat.
using ServiceParams = std::vector<std::pair<std::string, ServiceValue>>;

}  // namespace sumweave
