/*
 * Reads and writes small maps of texts as JSON files, with a size limit that holds both ways.
 * ReadTextMap only reports that a file gives nothing, while ReadKeptTextMap also moves such a file
 * out of the way, so that a later WriteTextMap doesn't destroy it.
 */
#include "services/local/text_map_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "common/json_fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace sumweave {
std::string SizeFault(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A size that can't be found is no fault here; the read that follows deals with such a file.
  if (error || size <= kMaxTextMapBytes) return "";
  return fmt::format("it holds {} bytes, and such a file may hold {}", size, kMaxTextMapBytes);
}

namespace {

std::optional<TextMap> ParseTextMap(std::string_view text) {
  const Json object = ParseJson(text);
  if (!object.is_object()) return std::nullopt;
  TextMap map;
  for (const auto& [key, value] : object.items()) {
    // With {"a": 1, "b": null} the map holds only "a", as the text "1".
    if (!value.is_null()) map[key] = JsonText(value);
  }
  return map;
}

}  // namespace

std::optional<TextMap> ReadTextMap(const std::filesystem::path& file) {
  if (!SizeFault(file).empty()) return std::nullopt;
  // A file that can't be opened counts as an empty object here, whereas ReadKeptTextMap treats it
  // as a fault.
  return ParseTextMap(ReadFile(file).value_or("{}"));
}

KeptTextMap ReadKeptTextMap(const std::filesystem::path& file) {
  std::error_code error;
  // The status of the link itself is taken, so a link whose target is gone still counts as a file
  // that is there.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
  std::string fault = SizeFault(file);
  if (fault.empty()) {
    const std::optional<std::string> text = ReadFile(file);
    std::optional<TextMap> map = text ? ParseTextMap(*text) : std::nullopt;
    if (map) return {std::move(*map)};
    fault = text ? "it is no JSON object" : "it can't be opened";
  }
  const std::string aside = DamagedName(file);
  std::filesystem::rename(file, aside, error);
  if (error) {
    LogWarning("{} is not read, and is left alone: {}, and it can't be moved aside ({})", file.string(),
               fault, error.message());
    return {.canWrite = false};
  }
  LogWarning("{} is not read: {}; it is kept as {}", file.string(), fault, aside);
  return {};
}

bool WriteTextMap(const std::filesystem::path& file, const TextMap& map) {
  // What could not be read back is not written.
  const std::string text = WriteJson(Json(map)) + "\n";
  // The size includes the final line break, and exactly the limit still passes, as it does in
  // SizeFault.
  return text.size() <= kMaxTextMapBytes && ReplaceFile(file, text);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  // The draft lies in the same folder, so the rename stays within one file system and can replace
  // the old file in one step.
  const auto draft = std::filesystem::path(file).concat(".new");
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  // Closing flushes the stream, so a write that fails late, as on a full disk, shows in its state
  // before the rename is tried.
  stream.close();

  std::error_code error;
  if (stream) std::filesystem::rename(draft, file, error);
  return stream && !error;
}

}  // namespace sumweave
