/*
 * Reads numbers and truth values from text, and writes floating-point numbers as text. The number
 * readers share one template, which trims the text, converts it and accepts it only when nothing
 * is left over. Failure is an empty optional, so callers pick their own default.
 */
#include "common/number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace sumweave {
namespace {

// "+5" reads as 5, but "+-5" keeps its plus and fails instead of reading as -5.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars knows only the minus sign.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Without the check on `stop`, "12ab" would read as 12.
  if (error != std::errc() || stop != end) return std::nullopt;
  // from_chars also accepts "inf" and "nan".
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // For a blank text, substr(npos) below would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return Parse<std::uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

std::string FloatText(float value) { return fmt::to_string(value); }
std::string FloatText(double value) { return fmt::to_string(value); }

// Infinity and NaN do not read back, so they are widened directly.
double WidenAsWritten(float value) { return ParseDouble(FloatText(value)).value_or(value); }

}  // namespace sumweave
