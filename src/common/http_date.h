#pragma once

#include <optional>
#include <string_view>

#include "common/date_time.h"

namespace sumweave {

// Reads the value of a "Date" header as universal time: "Tue, 10 Mar 2026 12:00:00 GMT", or the two
// obsolete forms that HTTP still allows.
std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace sumweave
