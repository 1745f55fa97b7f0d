#pragma once

#include <string>

namespace sumweave {

// Such as "1.0.0". It comes from the build, and one that ends in an odd digit makes a test build.
std::string AppVersion();

}  // namespace sumweave
