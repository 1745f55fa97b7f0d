/*
 * Fills numbered patterns and turns integers into display text, with grouping and signs kept in
 * small functions that the others share.
 */
#include "common/text_format.h"

#include <cstdlib>

namespace sumweave {
namespace {

std::string_view SignText(int num, bool hasSymbol) { return hasSymbol && num > 0 ? "+" : ""; }

}  // namespace

std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool isField = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    // A character below '0' wraps round to a huge size_t, so the one bound check below rejects it
    // as well.
    const size_t index = isField ? static_cast<size_t>(pattern[1] - '0') : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string GroupThousands(std::int64_t number) {
  std::string text = std::to_string(number);
  const size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the end, so earlier positions stay valid: "-1234567" becomes "-1234,567", then
  // "-1,234,567".
  for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
  return text;
}

std::string NumText(int num, bool hasSymbol) { return fmt::format("{}{}", SignText(num, hasSymbol), num); }

std::string CurrencyText(int num, bool hasK, bool hasSymbol) {
  const std::string_view sign = SignText(num, hasSymbol);
  // Widened first, since the magnitude of the lowest int does not fit in an int.
  const std::int64_t magnitude = std::abs(std::int64_t{num});
  if (!hasK || magnitude < 1000) return fmt::format("{}{}", sign, GroupThousands(num));

  // Cut, not rounded: 12,399 gives 3 and 12,050 gives 0, which is left out.
  const std::int64_t tenth = magnitude / 100 % 10;
  return fmt::format("{}{}{}K", sign, GroupThousands(magnitude / 1000),
                     tenth ? fmt::format(".{}", tenth) : "");
}

}  // namespace sumweave
