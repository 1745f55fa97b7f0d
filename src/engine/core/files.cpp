/*
 * Reads files whole, stamps them, picks free names for damaged ones and locates assets.
 */
#include "engine/core/files.h"

#include <sys/stat.h>

#include <fmt/format.h>

#include <fstream>

#include "engine/core/engine.h"

namespace sumweave {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;

  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that shrank since it was measured makes the read fall short and fail, so no leftover
  // zeros are returned as content.
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  // Joining both parts into one count lets two writes within the same second differ.
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  return FileStamp{
      .size = static_cast<std::uintmax_t>(status.st_size),
      .modifiedNanoseconds =
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec,
      .inode = status.st_ino};
}

std::string DamagedName(const std::filesystem::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  // An error makes `exists` return false, which ends the search with the current name.
  for (int number = 2; std::filesystem::exists(aside, error); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  return aside;
}

// Needs a running engine. An absolute path would replace the assets folder instead of extending
// it.
std::filesystem::path AssetPath(std::string_view relativePath) {
  return Engine::Get().GetHost().assetsDir / relativePath;
}

}  // namespace sumweave
