#pragma once

#include <sqlite3.h>

namespace sumweave {

// The disk as SQLite sees it, failing on command. While it fails, every write, truncation and sync of a
// database file fails as the system error given would make it fail, and what was written before stays. It is
// the default for the connections opened while it exists.
class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  // ENOSPC for a full disk, EROFS for a read-only one, EIO for a broken one.
  void Fail(int systemError) { m_Failure = systemError; }
  void Heal() { m_Failure = 0; }

 private:
  struct File;
  static sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return static_cast<FailingDisk*>(vfs->pAppData)->m_Real; }
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int LastError(sqlite3_vfs* vfs, int size, char* message);
  static const sqlite3_io_methods kMethods;

  sqlite3_vfs* m_Real;
  sqlite3_vfs m_Vfs;
  int m_Failure = 0;
};

// For a fixture to derive from first, so that the disk outlives the app that it runs.
struct WithFailingDisk {
  FailingDisk disk;
};

}  // namespace sumweave
