#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sumweave {

// Puts the arguments in place of "{0}", "{1}"... Meant for patterns that are data, such as translations:
// anything else between braces, or a number without an argument, stays as it stands.
std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments);

std::string FormatText(std::string_view pattern, const auto&... arguments) {
  return FillPattern(pattern, std::array<std::string, sizeof...(arguments)>{fmt::to_string(arguments)...});
}

// "1,234,567"
std::string GroupThousands(std::int64_t number);

// With `hasSymbol`, a number above zero begins with "+".
std::string NumText(int num, bool hasSymbol);
// The same with its thousands grouped. With `hasK`, a magnitude from 1000 on is cut to "12.3K".
std::string CurrencyText(int num, bool hasK, bool hasSymbol);

}  // namespace sumweave
