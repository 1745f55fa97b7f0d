/*
 * Lists a folder once and afterwards serves its files by name. Open maps each file name, extension
 * included, to its path; LoadAsset adds the extension that goes with its type and reads the file
 * found. Nothing that was read is kept here, so callers do their own caching.
 */
#include "game/frame/asset_bundle.h"

#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace sumweave {

std::optional<AssetBundle> AssetBundle::Open(const std::filesystem::path& folder) {
  AssetBundle bundle;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    bundle.m_Files.emplace(entry->path().filename().string(), entry->path());
  }
  // An error also ends the loop, so this check keeps a half-read folder from passing as a complete
  // bundle.
  if (error) return std::nullopt;
  return bundle;
}

const std::filesystem::path* AssetBundle::FindFile(std::string_view name, std::string_view extension) const {
  // A sound asked for as "click" is looked up as "click.wav".
  const auto entry = m_Files.find(fmt::format("{}.{}", name, extension));
  return entry == m_Files.end() ? nullptr : &entry->second;
}

template <>
std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
  const auto* file = FindFile(name, "txt");
  return file ? ReadFile(*file) : std::nullopt;
}

template <>
std::optional<AudioClip> AssetBundle::LoadAsset(std::string_view name) const {
  AudioOutput& audio = Engine::Get().GetHost().audio;
  const auto* file = FindFile(name, "wav");
  const auto id = file ? audio.Load(*file) : std::nullopt;
  if (!id) return std::nullopt;
  return AudioClip{std::string(name), *id, audio.Length(*id)};
}

}  // namespace sumweave
