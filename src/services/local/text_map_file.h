#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sumweave {

// The stand-ins keep their own state as flat JSON objects, apart from the game's preferences, as real
// services would.
using TextMap = std::map<std::string, std::string, std::less<>>;

// Beyond this a file is no state of ours and no file written by hand, and reading it would hold up the game.
constexpr std::uintmax_t kMaxTextMapBytes = 1 << 20;

// Why a file is too large to be read, or "".
std::string SizeFault(const std::filesystem::path& file);

// A member that is not a text is taken as its JSON, and a null one is left out. A missing file is an empty
// map; one that is no JSON object, or is larger than the limit (which the caller tells), gives nothing.
std::optional<TextMap> ReadTextMap(const std::filesystem::path& file);
// False, with the file left as it was, when it could not be written or would be larger than the limit.
bool WriteTextMap(const std::filesystem::path& file, const TextMap& map);

// A file of state that only the stand-in writes. One that is there but gives nothing, being too large or no
// JSON object, is moved aside as NAME.damaged, with one line saying so, before anything can be written in its
// place. Where it can't be moved, `canWrite` is false and the file must be left alone for the rest of the
// run.
struct KeptTextMap {
  TextMap map;
  bool canWrite = true;
};
KeptTextMap ReadKeptTextMap(const std::filesystem::path& file);

// Replaces the file whole or not at all, and says which.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace sumweave
