#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sumweave {

// The whole of a file; absent when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// What tells one version of a file from the next without reading it.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uintmax_t inode = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Absent when there is no such file.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

// A name beside the file, FILE.damaged or else FILE.damaged-2 and on, that nothing has yet, for a file that
// can't be read to be kept under.
std::string DamagedName(const std::filesystem::path& file);

// Where a path relative to the shipped `assets` folder lies.
std::filesystem::path AssetPath(std::string_view relativePath);

inline std::optional<std::string> ReadAsset(std::string_view relativePath) {
  return ReadFile(AssetPath(relativePath));
}

}  // namespace sumweave
