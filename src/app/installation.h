#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/opened.h"
#include "engine/platform/system/sqlite_storage.h"
#include "engine/platform/text/system_fonts.h"

namespace sumweave {

// What a launch needs from the disk, with or without a window.
struct Installation {
  // Comes to the save last, so that it stays untouched when anything else is missing.
  static Opened<Installation> Open(const std::filesystem::path& dataDir);

  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::unique_ptr<SystemFonts> fonts;
  std::unique_ptr<SqliteStorage> storage;
};

}  // namespace sumweave
