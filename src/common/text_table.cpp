/*
 * Parses a text of named lines into a map once, at construction; lookups then return copies of the
 * entries.
 */
#include "common/text_table.h"

#include "common/split_util.h"

namespace sumweave {
namespace {

std::string WithLineBreaks(std::string_view escaped) {
  constexpr std::string_view kEscape = "\\n";
  std::string text;
  for (size_t at = escaped.find(kEscape); at != escaped.npos; at = escaped.find(kEscape)) {
    text.append(escaped.substr(0, at)).push_back('\n');
    escaped.remove_prefix(at + kEscape.size());
  }
  text.append(escaped);
  return text;
}

}  // namespace

TextTable::TextTable(std::string_view file) {
  for (const std::string_view line : SplitUtil::SplitViews(file, '\n')) {
    const size_t equals = line.find('=');
    if (line.starts_with('#') || equals == std::string_view::npos) continue;
    // Only the first "=" splits, so "a = b=c" gives "a" the text "b=c". Escapes are replaced after
    // trimming, so a line break written at the end of a text is not trimmed off.
    m_Entries[std::string(Trim(line.substr(0, equals)))] = WithLineBreaks(Trim(line.substr(equals + 1)));
  }
}

std::optional<std::string> TextTable::Find(std::string_view name) const {
  const auto entry = m_Entries.find(name);
  if (entry == m_Entries.end()) return std::nullopt;
  return entry->second;
}

}  // namespace sumweave
