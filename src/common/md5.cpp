/*
 * Computes an MD5 digest. Md5Digest runs the whole 64-byte blocks of the input through Digest,
 * then one or two padded blocks built from the rest, and writes out the four state words. The
 * blocks must go in order, as each one starts from the state the last one left.
 */
#include "common/md5.h"

#include <algorithm>
#include <bit>

namespace sumweave {
namespace {

constexpr std::size_t kBlockBytes = 64;

// The amounts by which each round turns, four to a round.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The whole-number parts of 2^32 times |sin i|, i from 1, as the algorithm fixes them.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

void Digest(std::array<std::uint32_t, 4>& state, const std::uint8_t* block) {
  std::uint32_t words[16];
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t* bytes = block + 4 * i;
    // Lowest byte first: 01 02 03 04 becomes 0x04030201. The top byte is made unsigned before the
    // shift, which could otherwise reach an int's sign bit.
    words[i] = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  }
  auto [a, b, c, d] = state;
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    std::uint32_t mixed;
    int word;
    switch (round) {
      case 0: mixed = (b & c) | (~b & d), word = i; break;
      case 1: mixed = (d & b) | (~d & c), word = (5 * i + 1) % 16; break;
      // Every round uses each word once but in its own order: here steps 16, 17 and 18 take words
      // 1, 6 and 11.
      case 2: mixed = b ^ c ^ d, word = (3 * i + 5) % 16; break;
      default: mixed = c ^ (b | ~d), word = 7 * i % 16;
    }
    // Worked out before the four values shift along, since it needs the old ones.
    const std::uint32_t turned = std::rotl(a + mixed + kSines[i] + words[word], kShifts[round][i % 4]);
    a = d;
    d = c;
    c = b;
    b += turned;
  }
  // The block's result is added to the state it began with, which is why the rounds work on
  // copies.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes) {
  std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t done = 0;
  for (; bytes.size() - done >= kBlockBytes; done += kBlockBytes) Digest(state, data + done);

  // The rest, a one bit, zeros, and the length in bits, to a whole number of blocks.
  std::uint8_t tail[2 * kBlockBytes] = {};
  const std::size_t rest = bytes.size() - done;
  std::copy(data + done, data + bytes.size(), tail);
  tail[rest] = 0x80;
  // The marker byte and the length need 9 bytes. A rest of 55 just fits one block; 56 takes a
  // second.
  const std::size_t tailBytes = rest + 9 <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  // The length goes into the last eight bytes, lowest byte first.
  for (int i = 0; i < 8; ++i) tail[tailBytes - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  for (std::size_t block = 0; block < tailBytes; block += kBlockBytes) Digest(state, tail + block);

  std::array<std::uint8_t, 16> digest{};
  // Also lowest byte first, so a state word 0x67452301 would be written as 01 23 45 67.
  for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
  return digest;
}

}  // namespace sumweave
