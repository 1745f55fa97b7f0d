#include "services/local/text_map_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace sumweave {

std::optional<TextMap> ReadTextMap(const std::filesystem::path& file) {
  std::error_code error;
  if (const auto size = std::filesystem::file_size(file, error); !error && size > kMaxTextMapBytes) {
    LogWarning("{} is not read: it holds {} bytes, and such a file may hold {}", file.filename().string(),
               size, kMaxTextMapBytes);
    return std::nullopt;
  }
  const Json object = ParseJson(ReadFile(file).value_or("{}"));
  if (!object.is_object()) return std::nullopt;

  TextMap map;
  for (const auto& [key, value] : object.items()) {
    if (!value.is_null()) map[key] = JsonText(value);
  }
  return map;
}

bool WriteTextMap(const std::filesystem::path& file, const TextMap& map) {
  // What could not be read back is not written.
  const std::string text = WriteJson(Json(map)) + "\n";
  return text.size() <= kMaxTextMapBytes && ReplaceFile(file, text);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  const auto draft = std::filesystem::path(file).concat(".new");
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  stream.close();

  std::error_code error;
  if (stream) std::filesystem::rename(draft, file, error);
  return stream && !error;
}

}  // namespace sumweave
