/*
 * Exercises the preference store against real files: each test writes through one connection,
 * closes it, and compares what a later one loads. Trouble comes from a disk told to fail with a
 * given errno, from a process limit on file size, and from files damaged, removed or swapped
 * behind the store's back. A store holds its folder while it is open, so the order in which
 * connections close matters throughout: a second opening is turned away until the first has ended.
 */
#include "engine/platform/system/sqlite_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/core/files.h"
#include "support/failing_disk.h"
#include "support/temporary_folder.h"

namespace sumweave {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class SqliteStorageTest : public testing::Test {
 protected:
  // Drops the error text, so a failed opening shows only as null. Used as a temporary, as in
  // `Open()->Load()`, the store closes at the end of the statement, which frees the folder for the
  // next opening.
  std::unique_ptr<SqliteStorage> Open() { return SqliteStorage::Open(folder).value; }

  // The changes point at the values inside `values`, which therefore has to outlive the commit.
  // This can only set keys; a deletion is a change with a null value, passed to Commit directly.
  static std::optional<SaveTrouble> Store(SqliteStorage& storage, const PreferenceMap& values) {
    std::vector<PreferenceChange> changes;
    for (const auto& [key, value] : values) changes.push_back({key, &value});
    return storage.Commit(changes);
  }

  // Adds to the file's own name: "prefs.db" and ".pending" give "prefs.db.pending", where the path
  // operator `/` would name something below the file.
  static std::filesystem::path Beside(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
  }

  // Declared first, so that it outlives every connection.
  FailingDisk disk;
  TemporaryFolder parent;
  // Two levels that don't exist yet, so the first opening has to make both. The paths below are
  // built from this one and must stay declared after it.
  const std::filesystem::path folder = parent.Path() / "not yet/there";
  const std::filesystem::path file = folder / "prefs.db";
  const std::filesystem::path pending = Beside(file, ".pending");
  const std::filesystem::path reserve = Beside(file, ".reserve");
};

TEST_F(SqliteStorageTest, KeepsEachTypeAndEachDeletion) {
  // A whole real must not come back as an integer, nor digits as a number. The `s` suffix keeps
  // the text past its nul, which a plain literal would lose.
  PreferenceMap values{{"int", std::int64_t{-5}},
                       {"whole real", 2.0},
                       {"digits", "007"},
                       {"empty", ""},
                       {"'; DROP TABLE prefs; --", "nul\0é"s},
                       {"gone", "soon"}};
  Store(*Open(), values);
  Open()->Commit({{"gone", nullptr}});
  values.erase("gone");
  EXPECT_EQ(Open()->Load(), values);
}

TEST_F(SqliteStorageTest, ACommitSurvivesAKill) {
  const auto commitAndDie = [&] {
    const auto storage = Open();
    Store(*storage, {{"move", "made"}});
    // No destructor runs after this, so the commit must already be in the files when Store
    // returns, and what the dead process held must not keep the next opening out.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open()->Load(), (PreferenceMap{{"move", "made"}}));
}

TEST_F(SqliteStorageTest, TurnsAwayASecondGameAndAFolderThatCannotBeMade) {
  auto first = Open();
  EXPECT_THAT(SqliteStorage::Open(folder).error, HasSubstr("already using"));
  // The database is a regular file, so no folder can be made below it.
  EXPECT_THAT(SqliteStorage::Open(file / "below").error, HasSubstr("cannot save"));
  first.reset();
  EXPECT_TRUE(Open());
}

TEST_F(SqliteStorageTest, SaysThatTheDiskIsFullWhenThereIsNoRoomToStart) {
  disk.Fail(ENOSPC);
  EXPECT_THAT(SqliteStorage::Open(parent.Path() / "new").error, HasSubstr(": the disk is full ("));
  disk.Heal();
  // The same path as before: a start that failed must leave nothing behind that blocks a later
  // one.
  EXPECT_TRUE(SqliteStorage::Open(parent.Path() / "new").value);
}

TEST_F(SqliteStorageTest, MovesEachDamagedFileAsideWhole) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "This was never a database."; },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 4096, 4096, 'x'); },
  };
  std::map<std::filesystem::path, std::string> setAside;
  for (const auto& damage : damages) {
    // The long value makes the file large enough for every kind of damage. The store closes within
    // this line, so the file is complete before it is read.
    Store(*Open(), {{"long", std::string(50'000, 'a')}});
    std::string bytes = *ReadFile(file);
    damage(bytes);
    std::ofstream(file) << bytes;

    const auto storage = Open();
    ASSERT_TRUE(storage && storage->DamagedFile());
    EXPECT_THAT(storage->Load(), testing::IsEmpty());
    setAside[*storage->DamagedFile()] = bytes;
  }
  // Two files set aside under one name would share an entry and make this count fall short.
  EXPECT_EQ(setAside.size(), std::size(damages));
  for (const auto& [path, bytes] : setAside) EXPECT_TRUE(ReadFile(path) == bytes) << path;
  EXPECT_FALSE(Open()->DamagedFile());
}

TEST_F(SqliteStorageTest, AFailedCommitStoresNothingAndCanBeRepeated) {
  const auto storage = Open();
  const PreferenceMap before{{"coins", std::int64_t{1}}};
  const PreferenceMap after{{"coins", std::int64_t{2}}, {"history", std::string(200'000, 'h')}};
  Store(*storage, before);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit, to 65,536 bytes, so that the usual one can be put back. The
  // 200,000 letters of `after` can't fit below it.
  const rlimit nearlyFull{64 << 10, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const std::optional<SaveTrouble> error = Store(*storage, after);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_TRUE(error);
  EXPECT_EQ(storage->Load(), before);
  EXPECT_EQ(Store(*storage, after), std::nullopt);
  EXPECT_TRUE(storage->Load() == after);
}

TEST_F(SqliteStorageTest, SaysWhyACommitFailsAndKeepsWhatItHad) {
  const auto storage = Open();
  Store(*storage, {{"coins", std::int64_t{1}}});
  const std::pair<int, SaveTroubleCause> cases[] = {{ENOSPC, SaveTroubleCause::DiskFull},
                                                    {EROFS, SaveTroubleCause::ReadOnly},
                                                    {EIO, SaveTroubleCause::Other}};
  // One connection goes through all three failures without healing in between, and must still hold
  // 1 afterwards.
  for (const auto& [error, cause] : cases) {
    disk.Fail(error);
    const std::optional<SaveTrouble> trouble = Store(*storage, {{"coins", std::int64_t{2}}});
    ASSERT_TRUE(trouble) << error;
    EXPECT_EQ(trouble->cause, cause) << trouble->detail;
  }
  disk.Heal();
  EXPECT_EQ(storage->Load(), (PreferenceMap{{"coins", std::int64_t{1}}}));
  EXPECT_EQ(Store(*storage, {{"coins", std::int64_t{2}}}), std::nullopt);
}

TEST_F(SqliteStorageTest, NoticesADeletedFolderOrFileAndMakesItAgainWhole) {
  namespace fs = std::filesystem;
  const std::function<void()> losses[] = {
      [&] { fs::remove_all(folder); },
      [&] { fs::remove(file); },
      [&] { fs::copy_file(file, Beside(file, ".copy")), fs::rename(Beside(file, ".copy"), file); },
  };
  for (const auto& lose : losses) {
    const auto storage = Open();
    Store(*storage, {{"coins", std::int64_t{1}}});
    lose();
    const std::optional<SaveTrouble> trouble = Store(*storage, {{"coins", std::int64_t{2}}});
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->cause, SaveTroubleCause::FolderGone);

    const PreferenceMap everything{{"coins", std::int64_t{2}}, {"name", "Ada"}};
    EXPECT_EQ(storage->Remake(everything), std::nullopt);
    EXPECT_EQ(Store(*storage, {{"after", 1.5}}), std::nullopt);
    EXPECT_TRUE(fs::exists(reserve));
    // The store made again must hold its folder as the first one did.
    EXPECT_TRUE(SqliteStorage::Open(folder).error.find("already using") != std::string::npos);
    // Takes the extra key out, so that the last round leaves just `everything`.
    storage->Commit({{"after", nullptr}});
  }
  EXPECT_EQ(Open()->Load(), (PreferenceMap{{"coins", std::int64_t{2}}, {"name", "Ada"}}));

  // A folder that can't be made again stays gone.
  const auto storage = Open();
  fs::remove_all(folder);
  // A regular file now has the folder's name, so the folder can't be made. Even a commit without
  // changes must report that.
  std::ofstream(folder) << "in the way";
  EXPECT_EQ(storage->Remake({})->cause, SaveTroubleCause::FolderGone);
  EXPECT_EQ(Store(*storage, {})->cause, SaveTroubleCause::FolderGone);
}

TEST_F(SqliteStorageTest, ChangesKeptAtQuitWaitUntilALaunchCanSaveThem) {
  const PreferenceValue coins{std::int64_t{2}};
  // Line breaks and a nul, in the value and partly in the key, must not confuse the reading of the
  // kept file.
  const PreferenceValue odd{"line\nend\n\0"s};
  const std::vector<PreferenceChange> changes{{"coins", &coins}, {"gone", nullptr}, {"odd\nkey", &odd}};
  const PreferenceMap after{{"coins", coins}, {"kept", "yes"}, {"odd\nkey", odd}};
  {
    const auto storage = Open();
    Store(*storage, {{"coins", std::int64_t{1}}, {"gone", "soon"}, {"kept", "yes"}});
    ASSERT_TRUE(std::filesystem::exists(reserve));
    disk.Fail(ENOSPC);
    ASSERT_TRUE(storage->Commit(changes));
    EXPECT_EQ(storage->KeepForNextLaunch(changes), pending.string());
    // Written into the space set aside for it.
    EXPECT_FALSE(std::filesystem::exists(reserve));
  }
  {
    // The disk is still full here: the store opens all the same and loads the kept changes over
    // the stored values, but their file has to stay until they are stored.
    const auto storage = Open();
    EXPECT_EQ(storage->Load(), after);
    EXPECT_TRUE(std::filesystem::exists(pending));
    disk.Heal();
    // A commit with no changes of its own is enough to store the kept ones.
    EXPECT_EQ(Store(*storage, {}), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(pending));
  }
  EXPECT_EQ(Open()->Load(), after);

  // The next launch that can, merges them at once.
  disk.Fail(EROFS);
  ASSERT_TRUE(Open()->KeepForNextLaunch({{"kept", nullptr}}));
  disk.Heal();
  EXPECT_EQ(Open()->Load(), (PreferenceMap{{"coins", coins}, {"odd\nkey", odd}}));
  EXPECT_FALSE(std::filesystem::exists(pending));
  EXPECT_TRUE(std::filesystem::exists(reserve));

  // A damaged file of them is set aside, and what is stored stays; so is the next, beside the first.
  for (const char* aside : {".damaged", ".damaged-2"}) {
    // Breaks off right after the key, so nothing in it may be applied.
    std::ofstream(pending) << "sumweave pending changes 1\nt 5 1\ncoins";
    EXPECT_EQ(Open()->Load(), (PreferenceMap{{"coins", coins}, {"odd\nkey", odd}}));
    EXPECT_TRUE(std::filesystem::exists(Beside(pending, aside))) << aside;
  }
}

// As if each launch that took the kept changes had ended before it could remove their file: the store, which
// has newer values since, keeps them, and a file kept later still counts.
TEST_F(SqliteStorageTest, KeptChangesAreTakenOnceThoughTheirFileOutlivesTheLaunchThatTookThem) {
  // Outside the store's folder, so that a kept file can be put back after the store has removed
  // it.
  const std::filesystem::path copy = parent.Path() / "pending copy";
  const auto keep = [&](std::int64_t coins) {
    const auto storage = Open();
    disk.Fail(ENOSPC);
    const PreferenceValue value{coins};
    ASSERT_TRUE(storage->KeepForNextLaunch({{"coins", &value}}));
    std::filesystem::copy_file(pending, copy, std::filesystem::copy_options::overwrite_existing);
    disk.Heal();
  };
  const auto coinsAfterRelaunch = [&] {
    std::filesystem::copy_file(copy, pending, std::filesystem::copy_options::overwrite_existing);
    const PreferenceMap values = Open()->Load();
    EXPECT_FALSE(std::filesystem::exists(pending));
    return values.at("coins");
  };

  // Taken at the launch after.
  keep(1);
  // Opening takes the 1, then 2 is committed. With the old file back, the next launch must still
  // load 2.
  Store(*Open(), {{"coins", std::int64_t{2}}});
  EXPECT_EQ(coinsAfterRelaunch(), PreferenceValue(std::int64_t{2}));

  // Taken by the first commit that worked, in a launch that began on a full disk.
  keep(3);
  disk.Fail(ENOSPC);
  {
    const auto storage = Open();
    EXPECT_EQ(storage->Load().at("coins"), PreferenceValue(std::int64_t{3}));
    disk.Heal();
    Store(*storage, {{"coins", std::int64_t{4}}});
  }
  EXPECT_EQ(coinsAfterRelaunch(), PreferenceValue(std::int64_t{4}));

  // Taken into a store made again after its file went.
  keep(5);
  disk.Fail(ENOSPC);
  {
    const auto storage = Open();
    disk.Heal();
    // Removes the database and SQLite's companion files while the connection is open. Remake then
    // has to remember that the kept 5 was taken, or the file put back would replace the 6.
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(Beside(file, part));
    EXPECT_EQ(storage->Remake({{"coins", std::int64_t{6}}}), std::nullopt);
  }
  EXPECT_EQ(coinsAfterRelaunch(), PreferenceValue(std::int64_t{6}));

  // A file kept after that one is taken, even with the same change.
  keep(6);
  Store(*Open(), {{"coins", std::int64_t{7}}});
  // Holds the same change as the file before it. Recognized by content alone it would be skipped
  // and leave 7, so each kept file must be told apart from the others.
  keep(6);
  EXPECT_EQ(Open()->Load().at("coins"), PreferenceValue(std::int64_t{6}));
}

TEST_F(SqliteStorageTest, BringsAReserveLeftOfTheWrongSizeBackToSize) {
  // One reserve too short and one too long: opening has to grow the first and shrink the second.
  for (const std::size_t size : {std::size_t{10}, SqliteStorage::kReserveBytes * 3}) {
    std::filesystem::create_directories(folder);
    std::ofstream(reserve) << std::string(size, 'x');
    Open();
    EXPECT_EQ(std::filesystem::file_size(reserve), SqliteStorage::kReserveBytes) << size;
  }
}

}  // namespace
}  // namespace sumweave
