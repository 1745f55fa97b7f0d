#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/audio_output.h"

namespace sumweave {

struct AudioClip {
  std::string name;
  AudioOutput::ClipId id = 0;
  float length = 0;  // seconds
};

// A folder of assets, each known by its file's name without the extension. Only what the folder held when it
// was opened can be asked for, so no name leads outside it.
class AssetBundle {
 public:
  // Nothing when the folder can't be read.
  static std::optional<AssetBundle> Open(const std::filesystem::path& folder);

  // T is std::string for a text asset, or AudioClip.
  template <class T>
  std::optional<T> LoadAsset(std::string_view name) const;

 private:
  const std::filesystem::path* FindFile(std::string_view name, std::string_view extension) const;

  std::map<std::string, std::filesystem::path, std::less<>> m_Files;  // by file name
};

template <>
std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const;
template <>
std::optional<AudioClip> AssetBundle::LoadAsset(std::string_view name) const;

}  // namespace sumweave
