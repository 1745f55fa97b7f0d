#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/enum_util.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"

namespace sumweave::Utils {

// This program runs only on computers.
constexpr bool IsIOS145() { return false; }
constexpr bool IsPC() { return true; }

// The two letters of the device's language.
inline std::string GetCountryCode() { return TheDevice().Facts().language; }

// White for a text that is no colour.
inline Color StringToColor(std::string_view colorStr) { return Color::Parse(colorStr).value_or(Color()); }

// Where `currentValue` lies between the two, not limited to 0 to 1; 1 when they are equal.
constexpr float CalculatePercentage(float minValue, float maxValue, float currentValue) {
  return maxValue == minValue ? 1 : (currentValue - minValue) / (maxValue - minValue);
}

template <class Enum>
std::vector<Enum> GetEnumAllType() {
  const auto members = EnumMembers<Enum>();
  return {members.begin(), members.end()};
}

}  // namespace sumweave::Utils
