#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/platform/opened.h"
#include "engine/platform/system/sqlite_storage.h"
#include "engine/platform/text/system_fonts.h"

namespace sumweave {

// What a launch needs from the disk, with or without a window.
struct Installation {
  // Reads the shipped level files on a thread of its own, for `Open` to take what it found; that may run
  // meanwhile, as the window opens.
  static std::future<std::string> CheckLevelFiles();
  // Comes to the save last, so that it stays untouched when anything else is missing. Without a check under
  // way, the level files are checked here.
  static Opened<Installation> Open(const std::filesystem::path& dataDir,
                                   std::future<std::string> levelCheck = {});

  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::unique_ptr<SystemFonts> fonts;
  std::unique_ptr<SqliteStorage> storage;
};

}  // namespace sumweave
