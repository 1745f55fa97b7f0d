/*
 * Compares MD5 digests with known values, written as hexadecimal text. The inputs range from
 * nothing to 80 bytes, so that both the padding and the step from one 64-byte block to the next
 * are covered.
 */
#include "common/md5.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <string>

namespace sumweave {
namespace {

// Two digits per byte keep leading zeros, without which the texts would not line up.
std::string Hex(std::string_view bytes) { return fmt::format("{:02x}", fmt::join(Md5Digest(bytes), "")); }

// The suite of the algorithm's definition, and lengths on either side of where the padding takes a second
// block.
TEST(Md5, GivesTheStandardDigests) {
  // Padding takes at least nine bytes, one marker and eight for the length: 55 bytes just fill a
  // block, and 56 need a second.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
  };
  for (const auto& [input, digest] : cases) EXPECT_EQ(Hex(input), digest) << input.size() << " bytes";
  EXPECT_EQ(Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
}  // namespace sumweave
