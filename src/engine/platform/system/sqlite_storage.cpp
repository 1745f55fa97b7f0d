/*
 * Preferences are kept in an SQLite file, with a way to go on when it is damaged, deleted or can't
 * be written. Open locks the folder, connects, merges what an earlier launch left waiting and sets
 * a reserve file aside. Connect reads all rows once, as part of proving the file sound, and Load
 * hands them out. Changes that still wait stay in m_Pending, which Load lays over the stored
 * values and Commit writes along with its own. KeepForNextLaunch puts them in a file instead,
 * which MergePending takes up at the next Open.
 */
#include "engine/platform/system/sqlite_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/owned.h"

namespace sumweave {
namespace {

namespace fs = std::filesystem;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

// At start it is worth waiting for someone who is looking into the file; in a frame it is not.
constexpr int kOpeningPatienceMilliseconds = 2000;

// Gives a null statement when the SQL doesn't compile, for instance when a table is missing. The
// reason is then in sqlite3_errcode.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return Statement(statement);
}

std::string TextOf(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  // The length comes from SQLite, as a text may hold zero bytes. It is asked for after the text,
  // since fetching the text may convert the value and change its size.
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

// A NULL or a blob gives nothing, and Read leaves such a row out.
std::optional<PreferenceValue> ValueOf(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row.get(), column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row.get(), column);
    case SQLITE_TEXT: return TextOf(row, column);
    default: return std::nullopt;
  }
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  sqlite3_bind_int64(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, std::string_view value) {
  // SQLITE_STATIC makes no copy, so the bytes must stay in place until the statement has run.
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The plain error stands for a table of the wrong shape, since our statements are sound.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// The changes point into `pending`, which must outlive them and stay unchanged while they are in
// use.
std::vector<PreferenceChange> AsChanges(const PendingChanges& pending) {
  std::vector<PreferenceChange> changes;
  for (const auto& [key, value] : pending) changes.push_back({key, value ? &*value : nullptr});
  return changes;
}

// The folder, or the first of the folders that hold it, that is a link to nothing. Making the folder there
// would fail with no more than "File exists".
std::optional<fs::path> FindDanglingLink(const fs::path& folder) {
  for (fs::path path = folder; !path.empty(); path = path.parent_path()) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(path, error)) return path;
    // The root is its own parent, so without this the walk would never end. A relative path ends
    // at the empty one.
    if (path == path.parent_path()) break;
  }
  return std::nullopt;
}

}  // namespace

Opened<SqliteStorage> SqliteStorage::Open(const fs::path& folder) {
  const auto unusable = [&](std::string_view why) -> Opened<SqliteStorage> {
    return {.error = fmt::format("cannot save in {}: {}", folder.string(), why)};
  };
  std::error_code error;
  if (const std::optional<fs::path> link = FindDanglingLink(folder)) {
    return unusable(fmt::format("{} is a link to {}, which does not exist", link->string(),
                                fs::read_symlink(*link, error).string()));
  }
  fs::create_directories(folder, error);
  if (error) return unusable(error.message());

  auto storage = std::make_unique<SqliteStorage>();
  // An absolute path keeps later calls right even if the working directory changes.
  storage->m_Folder = fs::absolute(folder, error);
  storage->m_File = storage->m_Folder / "prefs.db";
  // The lock comes before any look at the store, so that a second game can't move aside or merge
  // files that the first one uses.
  if (const int locked = storage->Lock()) {
    if (locked == EWOULDBLOCK)
      return {.error = fmt::format("another game is already using {}", folder.string())};
    return unusable(std::strerror(locked));
  }

  const fs::path& file = storage->m_File;
  // Cleared so that a value found after Connect doesn't date from an earlier call.
  errno = 0;
  int result = storage->Connect(file);
  // Damage gets one fresh start: the old files are renamed and a new store is made. If the
  // renaming fails, the first result stands and is reported.
  if (MeansDamage(result) && storage->MoveAside(file)) result = storage->Connect(file);
  if (result != SQLITE_OK) {
    // SQLite names a full disk as an input or output error when it can't make the files beside the store.
    const int failure = errno;
    struct statvfs disk {};
    // The low byte of an SQLite result is its primary code; the higher bits only add detail.
    const bool isFull = (result & 0xff) == SQLITE_FULL || failure == ENOSPC || failure == EDQUOT ||
                        (statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0);
    return unusable(isFull ? fmt::format("the disk is full ({})", sqlite3_errstr(result))
                           : sqlite3_errstr(result));
  }
  storage->MergePending();
  // Made after the merge, which so has first claim on the free space. A failure here is not
  // reported and doesn't keep the store from opening.
  MakeReserve(storage->Beside(".reserve"), kReserveBytes);
  return {std::move(storage)};
}

SqliteStorage::~SqliteStorage() { Close(); }

// Gives 0 or an errno value. The lock belongs to the open descriptor, so m_FolderLock stays open
// for as long as the store is in use.
int SqliteStorage::Lock() {
  m_FolderLock = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_FolderLock < 0 || access(m_Folder.c_str(), W_OK) != 0) return errno;
  // Only a lock that someone else holds counts as a failure. Where flock fails for another reason,
  // the game goes on without a lock.
  if (flock(m_FolderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return EWOULDBLOCK;
  return 0;
}

void SqliteStorage::Close() {
  // The store is closed before the lock is let go, so another game can't get in between. The
  // exchanges make a second call do nothing, which the destructor relies on after a failed Remake.
  sqlite3_close(std::exchange(m_Database, nullptr));
  if (m_FolderLock >= 0) close(std::exchange(m_FolderLock, -1));
}

// On failure m_Database may be left open, and the caller must close it through MoveAside or Close.
int SqliteStorage::Connect(const fs::path& file) {
  if (const int result = sqlite3_open(file.c_str(), &m_Database)) return result;
  // SQLite falls back to opening read-only when it may not write the file, and reports that as
  // success.
  if (sqlite3_db_readonly(m_Database, "main")) return SQLITE_READONLY;
  // Until the file has proved sound, closing it must not fold the log into it.
  sqlite3_db_config(m_Database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(m_Database, kOpeningPatienceMilliseconds);

  if (const int result = CheckIntegrity()) return result;
  // In this mode a commit survives the end of the process without waiting for the disk. A power cut can cost
  // the last few commits, but never leaves part of one.
  if (const int result = Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
    return result;
  }
  // Reading every row also shows whether the table has the expected columns. `emplace` drops what
  // an earlier attempt may have read.
  if (const int result = Read(m_OpeningValues.emplace())) return result;
  struct stat opened {};
  if (stat(file.c_str(), &opened) != 0) return SQLITE_CANTOPEN;
  // Device and inode identify this very file, so IsGone can also tell when another one has taken
  // its name.
  m_Device = opened.st_dev;
  m_Inode = opened.st_ino;

  // The file is sound now, so closing may fold the log in again. From here on a locked store fails
  // at once instead of holding up a frame.
  sqlite3_db_config(m_Database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(m_Database, 0);
  return SQLITE_OK;
}

int SqliteStorage::CheckIntegrity() {
  // The check stops at the first problem. A sound file gives a single row that says "ok".
  const Statement check = Prepare(m_Database, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(m_Database);
  return TextOf(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool SqliteStorage::MoveAside(const fs::path& file) {
  sqlite3_close(std::exchange(m_Database, nullptr));

  std::error_code error;
  const std::string aside = DamagedName(file);
  // The log may hold the newest progress, and must not be replayed into the fresh file.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string part = file.string() + suffix;
    if (fs::exists(part, error)) fs::rename(part, aside + suffix, error);
    if (error) return false;
  }
  m_DamagedFile = aside;
  return true;
}

int SqliteStorage::Execute(const char* sql) {
  return sqlite3_exec(m_Database, sql, nullptr, nullptr, nullptr);
}

int SqliteStorage::Read(PreferenceMap& values) {
  const Statement rows = Prepare(m_Database, "SELECT key, value FROM prefs");
  if (!rows) return sqlite3_errcode(m_Database);
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (std::optional<PreferenceValue> value = ValueOf(rows, 1))
      values.emplace(TextOf(rows, 0), std::move(*value));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

PreferenceMap SqliteStorage::Load() {
  // The values read by Connect are handed out once. After that, or once a write has made them
  // stale, the table is read again.
  if (!m_OpeningValues) Read(m_OpeningValues.emplace());
  PreferenceMap values = *std::exchange(m_OpeningValues, std::nullopt);
  // Changes that could not be merged aren't in the table yet, so they are laid over it here.
  for (const auto& [key, value] : m_Pending) {
    if (value) {
      values.insert_or_assign(key, *value);
    } else if (const auto found = values.find(key); found != values.end()) {
      values.erase(found);
    }
  }
  return values;
}

int SqliteStorage::Write(const PreferenceChange& change) {
  const Statement statement =
      Prepare(m_Database, change.value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                                       : "DELETE FROM prefs WHERE key = ?1");
  if (!statement) return sqlite3_errcode(m_Database);
  Bind(statement.get(), 1, change.key);
  if (change.value) std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, *change.value);
  const int result = sqlite3_step(statement.get());
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string SqliteStorage::MergedStamp() {
  // A store that has never taken a pending file has no table of them.
  const Statement row = Prepare(m_Database, "SELECT stamp FROM merged");
  return row && sqlite3_step(row.get()) == SQLITE_ROW ? TextOf(row, 0) : "";
}

// After the first failure every further step is skipped, and the transaction is rolled back as a
// whole. `replacesAll` empties the table first; `takesPending` also records m_PendingStamp, unless
// it is empty.
int SqliteStorage::WriteAll(const std::vector<PreferenceChange>& changes, bool replacesAll,
                            bool takesPending) {
  errno = 0;
  // IMMEDIATE takes the write lock at once, so a store in use by someone else fails here and not
  // halfway through.
  int result = Execute("BEGIN IMMEDIATE");
  if (replacesAll && result == SQLITE_OK) result = Execute("DELETE FROM prefs");
  for (const PreferenceChange& change : changes) {
    if (result == SQLITE_OK) result = Write(change);
  }
  // In the same transaction, so that the file's changes are never taken twice, even when a launch ends
  // before it can remove the file.
  if (takesPending && !m_PendingStamp.empty() && result == SQLITE_OK) {
    result = Execute("CREATE TABLE IF NOT EXISTS merged(stamp TEXT); DELETE FROM merged");
    // Prepared only now, since it can't compile before the table exists.
    const Statement statement = Prepare(m_Database, "INSERT INTO merged(stamp) VALUES(?1)");
    if (result == SQLITE_OK && !statement) result = sqlite3_errcode(m_Database);
    if (result == SQLITE_OK) {
      Bind(statement.get(), 1, m_PendingStamp);
      result = sqlite3_step(statement.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(m_Database);
    }
  }
  if (result == SQLITE_OK) result = Execute("COMMIT");
  // A call that succeeds leaves errno as it was, so it still tells what the disk said. SQLite keeps it only
  // for some of its failures.
  m_FailedSystemCall = result == SQLITE_OK ? 0 : errno;
  // SQLite ends the transaction by itself after some errors, and autocommit is then on again. The
  // rollback comes after errno was saved, as its own system calls could change it.
  if (result != SQLITE_OK && !sqlite3_get_autocommit(m_Database)) Execute("ROLLBACK");
  return result;
}

bool SqliteStorage::IsGone() const {
  if (!m_Database) return true;
  struct stat now {};
  // A deleted file can still be written through the open connection, and the changes would vanish
  // with it, so the path is looked up anew. Other errors, such as a denied access, don't prove
  // that the file is gone.
  if (stat(m_File.c_str(), &now) != 0) return errno == ENOENT || errno == ENOTDIR;
  return now.st_dev != m_Device || now.st_ino != m_Inode;
}

SaveTrouble SqliteStorage::Explain(int result) const {
  const int primary = result & 0xff;
  // The saved errno is used just for the two results that come from failed system calls; with
  // others it may be left over from something unrelated.
  const int error = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? m_FailedSystemCall : 0;
  SaveTrouble trouble{.detail = sqlite3_errstr(result)};
  if (error) trouble.detail += fmt::format(": {}", std::strerror(error));

  struct statvfs disk {};
  const bool isMeasured = statvfs(m_Folder.c_str(), &disk) == 0;
  // The order matters: a missing file comes before everything else, and an error that names its
  // cause comes before the measured free space, which is only a hint.
  if (IsGone()) {
    trouble.cause = SaveTroubleCause::FolderGone;
  } else if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG) {
    trouble.cause = SaveTroubleCause::DiskFull;
  } else if (primary == SQLITE_READONLY || error == EROFS || error == EACCES || error == EPERM ||
             (isMeasured && (disk.f_flag & ST_RDONLY))) {
    trouble.cause = SaveTroubleCause::ReadOnly;
  } else if (isMeasured && disk.f_bavail == 0) {
    trouble.cause = SaveTroubleCause::DiskFull;
  }
  return trouble;
}

std::optional<SaveTrouble> SqliteStorage::Commit(const std::vector<PreferenceChange>& changes) {
  // The values read at opening are out of date once something is written.
  m_OpeningValues.reset();
  if (IsGone()) return SaveTrouble{SaveTroubleCause::FolderGone, fmt::format("{} is gone", m_File.string())};

  // What waited goes first, so that a newer change to the same key wins: a waiting 3 followed by a
  // new 5 leaves 5. After a failure m_Pending is untouched and goes along with the next Commit.
  std::vector<PreferenceChange> all = AsChanges(m_Pending);
  all.insert(all.end(), changes.begin(), changes.end());
  if (const int result = WriteAll(all, false, !m_Pending.empty())) return Explain(result);
  if (!m_Pending.empty()) ForgetPending();
  return std::nullopt;
}

std::optional<SaveTrouble> SqliteStorage::Remake(const PreferenceMap& values) {
  // The old lock is on the deleted folder, not on the new one of the same name, so it is dropped
  // and taken anew.
  Close();
  std::error_code error;
  fs::create_directories(m_Folder, error);
  if (error) {
    return SaveTrouble{SaveTroubleCause::FolderGone,
                       fmt::format("cannot make {} again: {}", m_Folder.string(), error.message())};
  }
  if (const int locked = Lock()) {
    // With m_Database null, IsGone stays true, so a later Commit reports the folder as gone again.
    Close();
    return SaveTrouble{.detail = locked == EWOULDBLOCK ? "another game is using the folder"
                                                       : std::strerror(locked)};
  }
  if (const int result = Connect(m_File)) {
    SaveTrouble trouble = Explain(result);
    Close();
    return trouble;
  }
  m_OpeningValues.reset();

  std::vector<PreferenceChange> all;
  for (const auto& [key, value] : values) all.push_back({key, &value});
  // The table is emptied first, since a file found at that path may hold keys that `values`
  // doesn't have.
  if (const int result = WriteAll(all, true, true)) return Explain(result);
  // What waited there, if anything did, is in `values`.
  ForgetPending();
  LogWarning("{} or its folder was deleted while the game ran, so it has been made again with all progress",
             m_File.string());
  return std::nullopt;
}

std::optional<std::string> SqliteStorage::KeepForNextLaunch(const std::vector<PreferenceChange>& changes) {
  // The new file replaces any earlier one, so it must also hold what was already waiting, with the
  // newer changes over it.
  PendingChanges all = m_Pending;
  for (const PreferenceChange& change : changes) {
    all.insert_or_assign(std::string(change.key),
                         change.value ? std::optional<PreferenceValue>(*change.value) : std::nullopt);
  }
  const fs::path pending = Beside(".pending");
  const std::string stamp =
      fmt::format("{}.{}", std::chrono::system_clock::now().time_since_epoch().count(), getpid());
  if (!WriteFileWhole(pending, WritePendingChanges(all, stamp), Beside(".reserve"))) return std::nullopt;
  return pending.string();
}

void SqliteStorage::MergePending() {
  const fs::path file = Beside(".pending");
  std::error_code error;
  if (!fs::exists(file, error)) return;
  const std::optional<std::string> text = ReadFile(file);
  std::optional<PendingFile> pending = text ? ReadPendingChanges(*text) : std::nullopt;
  if (!pending) {
    std::string aside = Beside(".pending.damaged");
    // Earlier damaged files are kept: the second gets "-2" at its end, the third "-3".
    for (int number = 2; fs::exists(aside, error); ++number)
      aside = Beside(fmt::format(".pending.damaged-{}", number));
    fs::rename(file, aside, error);
    LogWarning("The changes that an earlier launch could not save were damaged; they are kept as {}", aside);
    return;
  }
  if (!pending->stamp.empty() && pending->stamp == MergedStamp()) {
    // A launch took them and ended before it could remove the file; since then the store may have newer
    // values.
    LogInfo("The changes that an earlier launch could not save were saved before");
    ForgetPending();
    return;
  }
  // Stored in the members before the write, so that after a failure Load still shows them and
  // Commit tries them again.
  m_Pending = std::move(pending->changes);
  m_PendingStamp = std::move(pending->stamp);
  if (const int result = WriteAll(AsChanges(m_Pending), false, true)) {
    LogWarning("The changes that an earlier launch could not save still wait in {} ({})", file.string(),
               Explain(result).detail);
    return;
  }
  LogInfo("Saved the {} changes that an earlier launch could not save", m_Pending.size());
  ForgetPending();
  // Connect read these before the merge, so Load has to read the table again.
  m_OpeningValues.reset();
}

// Call this only once the waiting changes are in the store, as it drops both copies of them.
void SqliteStorage::ForgetPending() {
  m_Pending.clear();
  m_PendingStamp.clear();
  unlink(Beside(".pending").c_str());
  // KeepForNextLaunch may have turned the reserve into the pending file. The new one is made after
  // that file is removed, when its space may be free again.
  MakeReserve(Beside(".reserve"), kReserveBytes);
}

}  // namespace sumweave
