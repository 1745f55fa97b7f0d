#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/preferences.h"
#include "engine/platform/opened.h"

struct sqlite3;

namespace sumweave {

// The preferences in `prefs.db`. While it is open it holds a lock on the folder, which keeps a second game
// out.
class SqliteStorage : public PreferenceStorage {
 public:
  // Creates the folder if need be. A damaged file is moved aside and an empty one takes its place; after any
  // other trouble the file is left as it was.
  static Opened<SqliteStorage> Open(const std::filesystem::path& folder);

  SqliteStorage() = default;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;
  ~SqliteStorage() override;

  PreferenceMap Load() override;
  std::optional<std::string> Commit(const std::vector<PreferenceChange>& changes) override;

  // Where the damaged file went, if Open found one.
  const std::optional<std::filesystem::path>& DamagedFile() const { return m_DamagedFile; }

 private:
  // Those that return an int return SQLite's result code.
  int Connect(const std::filesystem::path& file);
  int CheckIntegrity();
  int Read(PreferenceMap& values);
  int Write(const PreferenceChange& change);
  int Execute(const char* sql);
  bool MoveAside(const std::filesystem::path& file);

  int m_FolderLock = -1;
  sqlite3* m_Database = nullptr;
  std::optional<std::filesystem::path> m_DamagedFile;
  // As read by Open, until Load hands them over.
  std::optional<PreferenceMap> m_OpeningValues;
};

}  // namespace sumweave
