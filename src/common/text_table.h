#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sumweave {

// A file of `name = text` lines, as the languages and the settings are written. "\n" in a text is a line
// break. Lines that begin with "#" or have no "=" are skipped; of a repeated name the last line holds.
class TextTable {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  TextTable() = default;
  explicit TextTable(std::string_view file);

  std::optional<std::string> Find(std::string_view name) const;
  const Entries& All() const { return m_Entries; }

 private:
  Entries m_Entries;
};

}  // namespace sumweave
