/*
 * Converts between UTF-8 and UTF-32. Decoding takes a sequence's length from its first byte and
 * puts U+FFFD for what is malformed; encoding picks the shortest length that fits.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <optional>

namespace sumweave {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first code point that needs a sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view text, std::size_t length) {
  // A length of 1 is a continuation byte with no lead; 0 is ASCII, which the caller handles
  // itself.
  if (length < 2 || length > 4 || text.size() < length) return std::nullopt;
  char32_t code = text[0] & (0x7F >> length);
  for (char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  // The first test rejects overlong forms, such as C0 80 for zero.
  if (code < kFirstOfLength[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::optional<char32_t> code = DecodeSequence(text, length);
    result += length == 0 ? char32_t{lead} : code.value_or(kReplacement);
    // A bad sequence costs one byte, so what follows is still read: E2 41 gives U+FFFD, then A.
    text.remove_prefix(code ? length : 1);
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t code : text) {
    int length = 4;
    while (code < kFirstOfLength[length]) --length;
    // The cast below keeps the low byte: for length 3, 0x1E0 becomes E0.
    const int lead = length == 1 ? 0 : 0xF00 >> length;
    result += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return result;
}

}  // namespace sumweave
