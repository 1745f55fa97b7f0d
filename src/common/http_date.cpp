/*
 * Splits a date text into words and picks the year, month, day and time by position, which depends
 * on the number of words. The weekday is not compared with the date, and a part that can't be read
 * makes the whole result empty.
 */
#include "common/http_date.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/split_util.h"

namespace sumweave {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kCentury = 2000;

std::optional<int> ParseMonth(std::string_view name) {
  const auto month = std::ranges::find(kMonthNames, name);
  if (month == kMonthNames.end()) return std::nullopt;
  return static_cast<int>(month - kMonthNames.begin()) + 1;
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
  const auto parts = SplitUtil::SplitViews(text, ':', false);
  if (parts.size() != 3) return std::nullopt;
  // An unreadable part becomes -1, so the single test for negatives below catches it too.
  const int hour = ParseInt(parts[0]).value_or(-1);
  const int minute = ParseInt(parts[1]).value_or(-1);
  const int second = ParseInt(parts[2]).value_or(-1);
  // Second 60 is let through, as a leap second is written that way.
  if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  return TimeSpan(0, hour, minute, second);
}

std::optional<DateTime> ParseParts(std::string_view yearText, std::string_view monthText,
                                   std::string_view dayText, std::string_view timeText) {
  const auto year = ParseInt(yearText);
  const auto month = ParseMonth(monthText);
  const auto day = ParseInt(dayText);
  const auto time = ParseTimeOfDay(timeText);
  if (!year || !month || !day || !time) return std::nullopt;
  // The length of the text decides, not its value: "26" becomes 2026, while "0026" stays year 26.
  const auto date = DateTime::FromDate(yearText.size() == 2 ? kCentury + *year : *year, *month, *day);
  if (!date) return std::nullopt;
  return date->WithKind(DateTimeKind::Utc) + *time;
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  std::string spaced(Trim(text));
  // Makes "10-Mar-26" three words, so that the hyphenated form has six like the modern one and
  // shares its branch. The five-word form, "Tue Mar 10 12:00:00 2026", has its year last.
  std::ranges::replace(spaced, '-', ' ');
  const auto words = SplitUtil::SplitViews(spaced, ' ');
  if (words.size() == 6 && words[5] == "GMT") return ParseParts(words[3], words[2], words[1], words[4]);
  if (words.size() == 5) return ParseParts(words[4], words[1], words[2], words[3]);
  return std::nullopt;
}

}  // namespace sumweave
