/*
 * Preference changes are turned into a length-prefixed text and back, and files are replaced so
 * that a reader finds either the old content or the new. WritePendingChanges and
 * ReadPendingChanges mirror each other through Describe and ValueOf, and the reader gives up at
 * the first thing that doesn't fit. WriteFileWhole fills a draft, or the reserve that MakeReserve
 * set aside, syncs it, renames it over the target and syncs the folder.
 */
#include "engine/platform/system/pending_changes.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <vector>

namespace sumweave {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstHeader = "sumweave pending changes 1\n";
constexpr std::string_view kHeader = "sumweave pending changes 2 ";
constexpr std::string_view kEnd = "end\n";

// The number must take up the whole text: "12" is read, while "12x", an empty text and a number
// too large for T give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

struct Typed {
  char type;
  std::string text;
};

Typed Describe(const std::optional<PreferenceValue>& value) {
  if (!value) return {'d', ""};
  if (const auto* number = std::get_if<std::int64_t>(&*value)) return {'i', fmt::format("{}", *number)};
  // fmt writes the shortest digits that read back as the same double. The type letter, not the
  // digits, keeps a whole number such as 1.0 a real.
  if (const auto* real = std::get_if<double>(&*value)) return {'r', fmt::format("{}", *real)};
  return {'t', std::get<std::string>(*value)};
}

// The outer optional is absent when the entry is malformed, the inner one when the entry is a
// deletion.
std::optional<std::optional<PreferenceValue>> ValueOf(char type, std::string_view text) {
  switch (type) {
    case 'd':
      // A plain std::nullopt here would make the outer optional absent and turn a deletion into an
      // error.
      if (text.empty()) return std::optional<std::optional<PreferenceValue>>(std::in_place, std::nullopt);
      return std::nullopt;
    case 't': return PreferenceValue(std::string(text));
    case 'i':
      if (const auto number = ParseWhole<std::int64_t>(text)) return PreferenceValue(*number);
      return std::nullopt;
    case 'r':
      if (const auto real = ParseWhole<double>(text)) return PreferenceValue(*real);
      return std::nullopt;
    default: return std::nullopt;
  }
}

// Reads "TYPE KEYBYTES VALUEBYTES\n" off the front of `text`.
struct EntryHead {
  char type;
  std::size_t keyBytes;
  std::size_t valueBytes;
};

// From "i 5 2\n" it gives type i, 5 key bytes and 2 value bytes. `text` moves on only when the
// whole line was sound.
std::optional<EntryHead> ReadHead(std::string_view& text) {
  const std::size_t end = text.find('\n');
  // The shortest possible line, such as "d 3 0", has five characters.
  if (end == std::string_view::npos || end < 5 || text[1] != ' ') return std::nullopt;
  const std::string_view sizes = text.substr(2, end - 2);
  const std::size_t space = sizes.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto keyBytes = ParseWhole<std::size_t>(sizes.substr(0, space));
  const auto valueBytes = ParseWhole<std::size_t>(sizes.substr(space + 1));
  if (!keyBytes || !valueBytes) return std::nullopt;
  const char type = text[0];
  text.remove_prefix(end + 1);
  return EntryHead{type, *keyBytes, *valueBytes};
}

// The rename is an entry in the folder, so it may not outlast a power cut until the folder itself
// is synced.
bool SyncFolderOf(const fs::path& file) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool synced = fsync(folder) == 0;
  close(folder);
  return synced;
}

// Writes all of `bytes` at the start of the open file and cuts it there.
bool FillFile(int descriptor, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    const ssize_t written = pwrite(descriptor, bytes.data() + done, bytes.size() - done, done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  // The cut comes after the writing, so a longer reserve keeps its space until the bytes are in.
  // The sync must come before the caller's rename, or the new name could outlive a power cut
  // without its content.
  return ftruncate(descriptor, static_cast<off_t>(bytes.size())) == 0 && fsync(descriptor) == 0;
}

// Takes the header off the front of `text` and gives the stamp in it.
std::optional<std::string> ReadHeader(std::string_view& text) {
  if (text.starts_with(kFirstHeader)) {
    text.remove_prefix(kFirstHeader.size());
    return "";
  }
  if (!text.starts_with(kHeader)) return std::nullopt;
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view stamp = text.substr(kHeader.size(), end - kHeader.size());
  if (stamp.empty() || stamp.find(' ') != std::string_view::npos) return std::nullopt;
  text.remove_prefix(end + 1);
  return std::string(stamp);
}

}  // namespace

std::string WritePendingChanges(const PendingChanges& changes, std::string_view stamp) {
  std::string text = fmt::format("{}{}\n", kHeader, stamp);
  for (const auto& [key, value] : changes) {
    const Typed typed = Describe(value);
    // A key "level" with the integer 12 becomes "i 5 2", a newline, "level12" and a newline. The
    // sizes spare the key and the text any escaping.
    text += fmt::format("{} {} {}\n", typed.type, key.size(), typed.text.size());
    text += key;
    text += typed.text;
    text += '\n';
  }
  text += kEnd;
  return text;
}

std::optional<PendingFile> ReadPendingChanges(std::string_view text) {
  std::optional<std::string> stamp = ReadHeader(text);
  if (!stamp) return std::nullopt;
  PendingChanges changes;
  // The rest must be exactly the end line. A file cut short, or one with more after that line,
  // fails in ReadHead or in the checks below.
  while (text != kEnd) {
    const std::optional<EntryHead> head = ReadHead(text);
    // The key is checked first, so the subtraction can't wrap. The value must leave at least one
    // byte, for the newline after it.
    if (!head || head->keyBytes > text.size() || head->valueBytes >= text.size() - head->keyBytes)
      return std::nullopt;
    const std::string_view key = text.substr(0, head->keyBytes);
    const std::string_view value = text.substr(head->keyBytes, head->valueBytes);
    if (text[head->keyBytes + head->valueBytes] != '\n') return std::nullopt;
    auto parsed = ValueOf(head->type, value);
    if (!parsed) return std::nullopt;
    changes.insert_or_assign(std::string(key), std::move(*parsed));
    text.remove_prefix(head->keyBytes + head->valueBytes + 1);
  }
  return PendingFile{std::move(*stamp), std::move(changes)};
}

bool WriteFileWhole(const fs::path& file, std::string_view bytes, const fs::path& reserve) {
  std::error_code error;
  const bool hasReserve = fs::exists(reserve, error);
  // The reserve is opened without O_TRUNC, since emptying it would give back the very space it
  // holds.
  const fs::path draft = hasReserve ? reserve : fs::path(file.string() + ".draft");
  const int descriptor =
      open(draft.c_str(), O_WRONLY | O_CLOEXEC | (hasReserve ? 0 : O_CREAT | O_TRUNC), 0600);
  if (descriptor < 0) return false;
  const bool filled = FillFile(descriptor, bytes);
  close(descriptor);
  // If only the folder's sync fails, the result is false although the new file is already in
  // place.
  if (filled && rename(draft.c_str(), file.c_str()) == 0) return SyncFolderOf(file);
  if (!hasReserve) unlink(draft.c_str());
  return false;
}

void MakeReserve(const fs::path& reserve, std::size_t bytes) {
  std::error_code error;
  const bool exists = fs::exists(reserve, error);
  // One left cut short or grown, by a launch that ended while it was being filled, is brought back to size;
  // if that fails it is still better than none.
  if (exists && fs::file_size(reserve, error) == bytes) return;
  const int descriptor = open(reserve.c_str(), O_WRONLY | O_CLOEXEC | (exists ? 0 : O_CREAT | O_EXCL), 0600);
  if (descriptor < 0) return;
  // Real bytes, not a hole: overwriting them later takes no new space.
  const bool made = FillFile(descriptor, std::string(bytes, '\0'));
  close(descriptor);
  if (!made && !exists) unlink(reserve.c_str());
}

}  // namespace sumweave
