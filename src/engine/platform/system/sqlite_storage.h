#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "engine/core/preferences.h"
#include "engine/platform/opened.h"
#include "engine/platform/system/pending_changes.h"

struct sqlite3;

namespace sumweave {

// The preferences in `prefs.db`. While it is open it holds a lock on the folder, which keeps a second game
// out. Changes that a quit could not commit wait in `prefs.db.pending`, written into the space of
// `prefs.db.reserve`, which is taken while the disk has room, so that they can be kept on a disk that has
// since filled up.
class SqliteStorage : public PreferenceStorage {
 public:
  static constexpr std::size_t kReserveBytes = 128 << 10;

  // Creates the folder if need be. A damaged file is moved aside and an empty one takes its place; after any
  // other trouble the file is left as it was. Changes pending from an earlier launch are merged in.
  static Opened<SqliteStorage> Open(const std::filesystem::path& folder);

  SqliteStorage() = default;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;
  ~SqliteStorage() override;

  PreferenceMap Load() override;
  std::optional<SaveTrouble> Commit(const std::vector<PreferenceChange>& changes) override;
  std::optional<SaveTrouble> Remake(const PreferenceMap& values) override;
  std::optional<std::string> KeepForNextLaunch(const std::vector<PreferenceChange>& changes) override;

  // Where the damaged file went, if Open found one.
  const std::optional<std::filesystem::path>& DamagedFile() const { return m_DamagedFile; }

 private:
  // Those that return an int return SQLite's result code.
  int Lock();
  int Connect(const std::filesystem::path& file);
  void Close();
  int CheckIntegrity();
  int Read(PreferenceMap& values);
  int Write(const PreferenceChange& change);
  int Execute(const char* sql);
  // Records m_PendingStamp with the changes when they hold what was pending.
  int WriteAll(const std::vector<PreferenceChange>& changes, bool replacesAll, bool takesPending);
  // The stamp of the last pending file whose changes the store took.
  std::string MergedStamp();
  bool MoveAside(const std::filesystem::path& file);
  // Whether the folder or the file at its path is no longer the one open.
  bool IsGone() const;
  SaveTrouble Explain(int result) const;
  void MergePending();
  // Once what was pending is in the store.
  void ForgetPending();
  std::filesystem::path Beside(std::string_view suffix) const {
    return m_File.string() + std::string(suffix);
  }

  std::filesystem::path m_Folder;
  std::filesystem::path m_File;
  dev_t m_Device = 0;
  ino_t m_Inode = 0;
  int m_FolderLock = -1;
  int m_FailedSystemCall = 0;  // errno after the last write that failed
  sqlite3* m_Database = nullptr;
  std::optional<std::filesystem::path> m_DamagedFile;
  // As read by Open, until Load hands them over.
  std::optional<PreferenceMap> m_OpeningValues;
  // Read from `prefs.db.pending` and not yet committed; each commit tries them again.
  PendingChanges m_Pending;
  std::string m_PendingStamp;
};

}  // namespace sumweave
