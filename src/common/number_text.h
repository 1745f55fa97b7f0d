#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sumweave {

// `text` without the white space around it.
std::string_view Trim(std::string_view text);

// Each reads an optional sign and decimal digits, with white space tolerated around them. Anything else,
// an empty text or a value outside the type's range gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);

// The same with an optional "." fraction and exponent, whatever the locale. Only finite values read.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" or "1", "false" or "0"; the words may begin with a capital.
std::optional<bool> ParseBool(std::string_view text);

// The shortest decimal text that reads back as the same value, with "." as the point: "2.5", "3".
std::string FloatText(float value);
std::string FloatText(double value);
// The double that is written like `value`: 0.1f gives 0.1, not 0.10000000149.
double WidenAsWritten(float value);

}  // namespace sumweave
