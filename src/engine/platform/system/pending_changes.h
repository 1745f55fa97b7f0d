#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/preferences.h"

namespace sumweave {

// Changes that a launch could not commit, by key; an absent value is a deletion. They wait in a file of their
// own beside the store until the next launch merges them into it.
using PendingChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// The changes as a file holds them, with the stamp that tells this file from every other one written. The
// store keeps the stamp of the last file whose changes it took in the same transaction, so that a launch that
// ends before the file is removed does not apply its older values a second time over newer ones.
struct PendingFile {
  std::string stamp;  // empty in a file of the first form, which has none
  PendingChanges changes;

  bool operator==(const PendingFile&) const = default;
};

// The file's form: a header line that ends with the stamp, then for each change a line
// "TYPE KEYBYTES VALUEBYTES" followed by the key's and the value's bytes and a newline, TYPE being i
// (integer), r (real), t (text) or d (deleted), and last an end line. Any byte may stand in a key or a text;
// the stamp holds no space and no line break.
std::string WritePendingChanges(const PendingChanges& changes, std::string_view stamp);
// Nothing unless the text is whole and sound. A file of the first form, with no stamp, is read too.
std::optional<PendingFile> ReadPendingChanges(std::string_view text);

// Writes `file` whole or not at all, and makes it last. When `reserve` exists, the bytes go into its space,
// which was taken while the disk had room to spare, and it becomes the file. Returns whether it worked.
bool WriteFileWhole(const std::filesystem::path& file, std::string_view bytes,
                    const std::filesystem::path& reserve);

// Makes `reserve`, `bytes` long, for WriteFileWhole to fill when the disk has no room left.
void MakeReserve(const std::filesystem::path& reserve, std::size_t bytes);

}  // namespace sumweave
