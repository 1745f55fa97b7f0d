/*
 * Gathers what a launch reads from the disk, stopping at the first fault with a message in the
 * result. The asset folders are looked up first, then the level check is collected, then fonts and
 * storage are opened. The check may already be running on another thread, so the two sides meet
 * only in its future.
 */
#include "app/installation.h"

#include <fmt/format.h>

#include "engine/platform/system/environment.h"
#include "game/levels/level_files.h"

namespace sumweave {
namespace {

constexpr const char* kEssentialAssets[] = {"sprites", "Languages", "AssetBundles"};

}  // namespace

std::future<std::string> Installation::CheckLevelFiles() {
  return std::async(std::launch::async,
                    [] { return LevelFiles::CheckShippedFiles(ProgramFolder() / "assets"); });
}

Opened<Installation> Installation::Open(const std::filesystem::path& dataDir,
                                        std::future<std::string> levelCheck) {
  // A default-constructed future has no result to wait for, and calling `get` on it would be
  // undefined.
  if (!levelCheck.valid()) levelCheck = CheckLevelFiles();
  const std::filesystem::path assetsDir = ProgramFolder() / "assets";
  for (const char* name : kEssentialAssets) {
    // With an error code `exists` does not throw; a folder that cannot be examined counts as
    // missing.
    if (std::error_code error; !std::filesystem::exists(assetsDir / name, error)) {
      return {.error =
                  fmt::format("the game's assets are missing: there is no {}", (assetsDir / name).string())};
    }
  }
  // Waits for the thread if it is still reading. An empty text means that no fault was found.
  if (std::string fault = levelCheck.get(); !fault.empty()) return {.error = std::move(fault)};
  Opened<SystemFonts> fonts = SystemFonts::Open();
  if (!fonts.value) return {.error = fonts.error};
  Opened<SqliteStorage> storage = SqliteStorage::Open(dataDir);
  if (!storage.value) return {.error = storage.error};

  return {
      std::make_unique<Installation>(assetsDir, dataDir, std::move(fonts.value), std::move(storage.value))};
}

}  // namespace sumweave
