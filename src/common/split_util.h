#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/insertion_map.h"
#include "common/number_text.h"

namespace sumweave {

// The ladder of separators in every composite text. Outer lists use higher levels. There is no escaping: an
// item never holds the separator of its own level or of one above.
enum class SplitChar { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8 };

namespace SplitUtil {

inline constexpr char Level1 = '_';
inline constexpr char Level2 = ',';
inline constexpr char Level3 = ';';
inline constexpr char Level4 = '|';
inline constexpr char Level5 = '#';
inline constexpr char Level6 = '&';
inline constexpr char Level7 = '$';
inline constexpr char Level8 = '@';
inline constexpr std::array Chars = {Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8};

constexpr char GetSplitChar(SplitChar level) { return Chars[static_cast<size_t>(level)]; }

// A value's own text form: a number in decimal, an enumerator as its number, a text as it stands, a record
// (or a pointer to one) by its ToString().
struct OwnText {
  template <class T>
  std::string operator()(const T& value) const {
    if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return FloatText(value);
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (requires { value->ToString(); }) {
      return value ? value->ToString() : std::string();
    } else {
      return value.ToString();
    }
  }
};

// Cuts `text` at every separator. Parts are not trimmed. The views point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator, bool removeEmpty = true);
std::vector<std::string> Split(std::string_view selfString, SplitChar level, bool removeEmpty = true);

// Converts each non-empty part with `objFunc`, which returns an optional; a part that gives nothing is
// skipped.
template <std::invocable<std::string_view> Convert>
auto Split(std::string_view configString, Convert objFunc, SplitChar splitChar = SplitChar::Level2) {
  std::vector<typename std::invoke_result_t<Convert, std::string_view>::value_type> list;
  for (const std::string_view part : SplitViews(configString, GetSplitChar(splitChar))) {
    if (auto item = objFunc(part)) list.push_back(std::move(*item));
  }
  return list;
}

// Every non-empty part as an integer, or nothing when one of them is not.
std::optional<std::vector<int>> SplitInts(std::string_view text, SplitChar level);

template <std::ranges::input_range List, std::invocable<std::ranges::range_reference_t<const List>> ToText>
std::string Join(const List& list, ToText strFunc, SplitChar splitChar = SplitChar::Level2) {
  std::string text;
  for (const auto& item : list) {
    text += std::invoke(strFunc, item);
    text += GetSplitChar(splitChar);
  }
  if (!text.empty()) text.pop_back();
  return text;
}

template <std::ranges::input_range List>
std::string Join(const List& list, SplitChar level) {
  return Join(list, OwnText(), level);
}

// Joins the fields of a record: JoinFields(SplitChar::Level1, 3, "a", 2.5f) is "3_a_2.5".
std::string JoinFields(SplitChar level, const auto&... fields) {
  return Join(std::array{OwnText()(fields)...}, level);
}

// "key_value,key_value"
template <class Map, class KeyText = OwnText, class ValueText = OwnText>
std::string JoinMap(const Map& dic, KeyText keyFunc = {}, ValueText valueFunc = {}) {
  return Join(dic,
              [&](const auto& entry) { return keyFunc(entry.first) + Level1 + valueFunc(entry.second); });
}

template <class Key, class Value>
struct MapReading {
  InsertionMap<Key, Value> dic;
  bool isComplete = false;
};

// Reads JoinMap's text with two functions that return optionals. It stops at the first entry that does not
// read and keeps those before it. Of a repeated key the first value holds.
template <class ToKey, class ToValue>
auto SplitMap(std::string_view configString, ToKey keyFunc, ToValue valueFunc) {
  MapReading<typename std::invoke_result_t<ToKey, std::string_view>::value_type,
             typename std::invoke_result_t<ToValue, std::string_view>::value_type>
      reading;
  for (const std::string_view entry : SplitViews(configString, Level2)) {
    const auto pieces = SplitViews(entry, Level1);
    if (pieces.size() != 2) return reading;
    auto key = keyFunc(pieces[0]);
    auto value = valueFunc(pieces[1]);
    if (!key || !value) return reading;
    reading.dic.TryAdd(std::move(*key), std::move(*value));
  }
  reading.isComplete = !configString.empty();
  return reading;
}

// An integer vector is written "x_y" or "x_y_z", and a list of them is joined with ",".
template <size_t N>
using IntVector = std::array<int, N>;

template <size_t N>
std::string Join(const IntVector<N>& value) {
  return Join(value, SplitChar::Level1);
}

template <size_t N>
std::string Join(const std::vector<IntVector<N>>& posList) {
  return Join(posList, [](const IntVector<N>& value) { return Join(value); });
}

template <size_t N>
std::optional<IntVector<N>> SplitVector(std::string_view configString) {
  const auto parts = SplitInts(configString, SplitChar::Level1);
  if (!parts || parts->size() != N) return std::nullopt;
  IntVector<N> value;
  std::ranges::copy(*parts, value.begin());
  return value;
}

template <size_t N>
std::optional<std::vector<IntVector<N>>> SplitVectorList(std::string_view configString) {
  auto posList = Split(configString, SplitVector<N>);
  if (posList.size() != SplitViews(configString, Level2).size()) return std::nullopt;
  return posList;
}

// The lines of a level file, split at line feeds, each without a carriage return at its end (of a file
// written on another system), and with the empty ones left out.
std::vector<std::string_view> LevelAssetLines(std::string_view levelAsset);

// The non-empty lines of a level file by their number, from 1. They are kept end to end in one text, since a
// file holds thousands and the game reads a few.
class LevelLines {
 public:
  LevelLines() = default;
  explicit LevelLines(const std::vector<std::string_view>& lines);

  std::size_t size() const { return m_Ends.size(); }
  bool empty() const { return m_Ends.empty(); }
  bool contains(int number) const { return number >= 1 && number <= std::ssize(m_Ends); }
  // "" for a number that has no line.
  std::string_view Line(int number) const;
  std::string at(int number) const { return std::string(Line(number)); }

  // Each line with its number.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::pair<int, std::string_view>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    Iterator() = default;
    Iterator(const LevelLines& lines, int number) : m_Lines(&lines), m_Number(number) {}
    std::pair<int, std::string_view> operator*() const { return {m_Number, m_Lines->Line(m_Number)}; }
    Iterator& operator++() {
      ++m_Number;
      return *this;
    }
    Iterator operator++(int) { return {*m_Lines, m_Number++}; }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    const LevelLines* m_Lines = nullptr;
    int m_Number = 0;
  };
  Iterator begin() const { return {*this, 1}; }
  Iterator end() const { return {*this, static_cast<int>(size()) + 1}; }

 private:
  std::string m_Text;
  // Where each line ends in the text, and so where the next begins.
  std::vector<std::uint32_t> m_Ends;
};
LevelLines SplitLevelAsset(std::string_view levelAsset);

struct BattleLevelLines {
  LevelLines levels;
  // The level numbers from 11 on, ascending, by their number of equation lines, in order of first use.
  InsertionMap<int, std::vector<int>> formulaDic;
};
BattleLevelLines SplitBattleLevelAsset(std::string_view levelAsset);

std::vector<std::string> SplitNameAsset(std::string_view nameAsset);

struct LevelId {
  int levelType = 10000;
  int level = 0;
  bool operator==(const LevelId&) const = default;
};
// Reads "10001-25". A "-" always separates and is never a sign.
std::optional<LevelId> SplitLevelString(std::string_view levelStr);

// The last name of a path whose names are separated by "/", "|" or a backslash.
std::string GetShortName(std::string_view path);

}  // namespace SplitUtil
}  // namespace sumweave
