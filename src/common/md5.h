#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sumweave {

// The MD5 digest of some bytes. It names things, such as ad requests; it protects nothing.
std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes);

}  // namespace sumweave
