#include "engine/core/files.h"

#include <fstream>

#include "engine/core/engine.h"

namespace sumweave {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;

  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::filesystem::path AssetPath(std::string_view relativePath) {
  return Engine::Get().GetHost().assetsDir / relativePath;
}

}  // namespace sumweave
