/*
 * Wraps SQLite's default VFS in a shim that can refuse changes to files. The constructor copies
 * the default VFS, swaps in its own functions and registers the copy as the new default; Open then
 * puts a File in front of each real file and gives it kMethods. Most calls are forwarded with the
 * real VFS or file put in place of the shim. Writes, truncations and syncs first pass
 * File::Refusal, which reads the m_Failure of the disk that opened the file, so Fail and Heal also
 * act on files that are already open.
 */
#include "support/failing_disk.h"

#include <cerrno>

namespace sumweave {

// SQLite allocates this struct and the real file as one block and knows only the address of
// `base`. That is why `base` has to stay the first member: Of casts the sqlite3_file pointer
// straight back to a File.
struct FailingDisk::File {
  sqlite3_file base;
  // Set by Open and not owned. The disk must outlive each file opened through it.
  FailingDisk* disk;
  sqlite3_file* real;  // follows this struct

  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
  // The result of a write while the disk fails, or 0 while it doesn't.
  static int Refusal(sqlite3_file* file, int code) {
    const int failure = Of(file).disk->m_Failure;
    if (!failure) return 0;
    // Leaves errno as a failed system call would, for code that looks there after the refusal.
    errno = failure;
    // A full disk has a result code of its own, whichever operation hits it. With ENOSPC a write,
    // a truncation and a sync all return SQLITE_FULL; with EIO a write returns SQLITE_IOERR_WRITE
    // and a sync SQLITE_IOERR_FSYNC.
    return failure == ENOSPC ? SQLITE_FULL : code;
  }
};

// One table serves all files, so each entry finds its real file through the File it is handed.
// Reads, locks, size queries and shared memory pass through even while the disk fails, so a
// connection can still read what it wrote earlier.
const sqlite3_io_methods FailingDisk::kMethods = {
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
          // Closing ignores m_Failure, so handles are released on a failing disk too. A real file
          // without methods was never opened and has nothing to close.
          sqlite3_file* real = File::Real(file);
          return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
        },
    .xRead =
        [](sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
          return File::Real(file)->pMethods->xRead(File::Real(file), bytes, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
          // The refusal comes before the real write, so none of the bytes reach the file.
          if (const int refusal = File::Refusal(file, SQLITE_IOERR_WRITE)) return refusal;
          return File::Real(file)->pMethods->xWrite(File::Real(file), bytes, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          if (const int refusal = File::Refusal(file, SQLITE_IOERR_TRUNCATE)) return refusal;
          return File::Real(file)->pMethods->xTruncate(File::Real(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
          if (const int refusal = File::Refusal(file, SQLITE_IOERR_FSYNC)) return refusal;
          return File::Real(file)->pMethods->xSync(File::Real(file), flags);
        },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
          return File::Real(file)->pMethods->xFileSize(File::Real(file), size);
        },
    .xLock = [](sqlite3_file* file,
                int lock) { return File::Real(file)->pMethods->xLock(File::Real(file), lock); },
    .xUnlock = [](sqlite3_file* file,
                  int lock) { return File::Real(file)->pMethods->xUnlock(File::Real(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* out) {
          return File::Real(file)->pMethods->xCheckReservedLock(File::Real(file), out);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return File::Real(file)->pMethods->xFileControl(File::Real(file), operation, argument);
        },
    .xSectorSize =
        [](sqlite3_file* file) { return File::Real(file)->pMethods->xSectorSize(File::Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) {
          return File::Real(file)->pMethods->xDeviceCharacteristics(File::Real(file));
        },
    .xShmMap =
        [](sqlite3_file* file, int page, int pageSize, int extends, void volatile** memory) {
          return File::Real(file)->pMethods->xShmMap(File::Real(file), page, pageSize, extends, memory);
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
          return File::Real(file)->pMethods->xShmLock(File::Real(file), offset, count, flags);
        },
    .xShmBarrier = [](sqlite3_file* file) { File::Real(file)->pMethods->xShmBarrier(File::Real(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int deletes) { return File::Real(file)->pMethods->xShmUnmap(File::Real(file), deletes); },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
          return File::Real(file)->pMethods->xFetch(File::Real(file), offset, amount, memory);
        },
    .xUnfetch =
        [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
          return File::Real(file)->pMethods->xUnfetch(File::Real(file), offset, memory);
        },
};

// The default is looked up before this disk registers itself, or it would find the wrong VFS.
// m_Real must stay declared before m_Vfs, because members are initialized in that order and m_Vfs
// copies what m_Real points to.
FailingDisk::FailingDisk() : m_Real(sqlite3_vfs_find(nullptr)), m_Vfs(*m_Real) {
  // SQLite allocates szOsFile bytes per open file, so this has to cover both structs. If File
  // takes 24 bytes and the real file 120, SQLite allocates 144 and the real file starts at byte
  // 24.
  m_Vfs.szOsFile = static_cast<int>(sizeof(File)) + m_Real->szOsFile;
  m_Vfs.zName = "failing";
  // The way back from the C callbacks to this object. It replaces the real VFS's own pAppData in
  // the copy, which is one reason why the forwarders pass on the real VFS and never the copy.
  m_Vfs.pAppData = this;
  m_Vfs.xOpen = Open;
  m_Vfs.xGetLastError = LastError;
  // Deleting isn't subject to m_Failure; neither is opening.
  m_Vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
    return RealOf(vfs)->xDelete(RealOf(vfs), name, syncDir);
  };
  m_Vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, out);
  };
  m_Vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
  };
  m_Vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return RealOf(vfs)->xDlOpen(RealOf(vfs), name); };
  m_Vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) {
    RealOf(vfs)->xDlError(RealOf(vfs), size, out);
  };
  m_Vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* name) {
    return RealOf(vfs)->xDlSym(RealOf(vfs), library, name);
  };
  m_Vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { RealOf(vfs)->xDlClose(RealOf(vfs), library); };
  m_Vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xRandomness(RealOf(vfs), size, out);
  };
  m_Vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
    return RealOf(vfs)->xSleep(RealOf(vfs), microseconds);
  };
  m_Vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
    return RealOf(vfs)->xCurrentTime(RealOf(vfs), now);
  };
  m_Vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
    return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), now);
  };
  // The system call hooks belong to version 3 of the VFS interface. They are cleared here and the
  // version is set to 2, so SQLite doesn't look for them.
  m_Vfs.xSetSystemCall = nullptr;
  m_Vfs.xGetSystemCall = nullptr;
  m_Vfs.xNextSystemCall = nullptr;
  m_Vfs.iVersion = 2;
  // The 1 makes this the default VFS. SQLite keeps the pointer to m_Vfs, so the object must stay
  // at its address while it is registered.
  sqlite3_vfs_register(&m_Vfs, 1);
}

// Unregistering only stops new connections from finding the VFS. Those still open go on using
// m_Vfs and must be closed before this runs.
FailingDisk::~FailingDisk() { sqlite3_vfs_unregister(&m_Vfs); }

int FailingDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& shim = File::Of(file);
  // SQLite calls xClose after a failed open if the methods are set. They stay null until the real
  // open has succeeded, so a failed one is not closed through the shim.
  shim.base.pMethods = nullptr;
  // The real file lies directly behind the shim, in the extra room that szOsFile asked for.
  shim.real = reinterpret_cast<sqlite3_file*>(&shim + 1);
  shim.real->pMethods = nullptr;
  shim.disk = static_cast<FailingDisk*>(vfs->pAppData);
  const int result = RealOf(vfs)->xOpen(RealOf(vfs), name, shim.real, flags, outFlags);
  if (result == SQLITE_OK) shim.base.pMethods = &kMethods;
  return result;
}

int FailingDisk::LastError(sqlite3_vfs* vfs, int size, char* message) {
  // While the disk fails, the commanded error is the answer and `message` is left as it was.
  if (const int failure = static_cast<FailingDisk*>(vfs->pAppData)->m_Failure) return failure;
  // Read first, before another call can change errno; it is the answer if the real VFS has no
  // xGetLastError.
  const int error = errno;
  return RealOf(vfs)->xGetLastError ? RealOf(vfs)->xGetLastError(RealOf(vfs), size, message) : error;
}

}  // namespace sumweave
