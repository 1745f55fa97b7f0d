/*
 * Measures texts in decoded characters, not bytes, so that a multi-byte character counts once in
 * both ordering and totals.
 */
#include "common/extension_method_list.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace sumweave::ExtensionMethodList {

int Compare(std::string_view s1, std::string_view s2) {
  // Length decides first, so "z" comes before "ab"; the bytes break ties.
  const auto order = std::pair(DecodeUtf8(s1).size(), s1) <=> std::pair(DecodeUtf8(s2).size(), s2);
  return (order > 0) - (order < 0);
}

void Sort(std::vector<std::string>& list, bool isForward) {
  // Equal texts compare as 0 and give false in both directions, as std::sort requires.
  std::ranges::sort(
      list, [isForward](const auto& a, const auto& b) { return Compare(a, b) == (isForward ? -1 : 1); });
}

int Total(const std::vector<std::string>& list, bool addSpace) {
  // The size is unsigned, so an empty list must not reach the subtraction. "ab" and "c" with
  // spaces give 1 + 2 + 1 = 4.
  size_t total = addSpace && !list.empty() ? list.size() - 1 : 0;
  for (const std::string& text : list) total += DecodeUtf8(text).size();
  return static_cast<int>(total);
}

}  // namespace sumweave::ExtensionMethodList
