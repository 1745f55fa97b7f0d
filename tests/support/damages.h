#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <variant>

#include "engine/core/preferences.h"

// The ways in which a stored value is found damaged.
namespace sumweave::Damages {

// `value` with every number in it replaced, but for the dates.
inline PreferenceValue WithNumbers(const PreferenceValue& value, int number) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return std::int64_t{number};
  constexpr size_t kDateLength = 18;
  constexpr char kDigits[] = "-0123456789";
  std::string damaged;
  for (size_t at = 0; at < text->size();) {
    const size_t length = std::min(text->find_first_not_of(kDigits, at), text->size()) - at;
    const size_t taken = std::max<size_t>(length, 1);
    damaged += length == 0 || length >= kDateLength ? text->substr(at, taken) : std::to_string(number);
    at += taken;
  }
  return damaged;
}

// The first half of a text, or of a number's digits.
inline PreferenceValue CutShort(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return text->substr(0, text->size() / 2);
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    const std::string digits = std::to_string(*number);
    return std::int64_t{std::stoll(digits.substr(0, std::max<size_t>(digits.size() / 2, 1)))};
  }
  return value;
}

// A text becomes a whole number, a number a text, each as the other type's stores usually hold it.
inline PreferenceValue OfAnotherType(const PreferenceValue& value) {
  if (std::holds_alternative<std::string>(value)) return std::int64_t{7};
  return PreferenceValue(0.5);
}

inline PreferenceValue Garbled(const PreferenceValue&) { return PreferenceValue("x;_,|#"); }
inline PreferenceValue Emptied(const PreferenceValue&) { return PreferenceValue(""); }
inline PreferenceValue Huge(const PreferenceValue& value) { return WithNumbers(value, INT_MAX); }
inline PreferenceValue Negative(const PreferenceValue& value) { return WithNumbers(value, INT_MIN); }

using Damage = PreferenceValue (*)(const PreferenceValue&);
inline constexpr std::array<Damage, 6> kAll{Garbled, Emptied, CutShort, Huge, Negative, OfAnotherType};

}  // namespace sumweave::Damages
