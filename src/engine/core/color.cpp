/*
 * Parses hex colours by widening each accepted form to eight digits, then reading those as one
 * number.
 */
#include "engine/core/color.h"

#include <charconv>
#include <string>

namespace sumweave {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  std::string digits;
  // Short forms double each digit: "#F80" becomes "FF8800", and the next step makes it "FF8800FF".
  for (char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  if (digits.size() != 8) return std::nullopt;

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

}  // namespace sumweave
