#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sumweave {

// The whole of a file; absent when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Where a path relative to the shipped `assets` folder lies.
std::filesystem::path AssetPath(std::string_view relativePath);

inline std::optional<std::string> ReadAsset(std::string_view relativePath) {
  return ReadFile(AssetPath(relativePath));
}

}  // namespace sumweave
