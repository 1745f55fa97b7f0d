#include "engine/platform/system/sqlite_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/core/files.h"
#include "support/temporary_folder.h"

namespace sumweave {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class SqliteStorageTest : public testing::Test {
 protected:
  std::unique_ptr<SqliteStorage> Open() { return SqliteStorage::Open(folder).value; }

  static std::optional<std::string> Store(SqliteStorage& storage, const PreferenceMap& values) {
    std::vector<PreferenceChange> changes;
    for (const auto& [key, value] : values) changes.push_back({key, &value});
    return storage.Commit(changes);
  }

  TemporaryFolder parent;
  const std::filesystem::path folder = parent.Path() / "not yet/there";
  const std::filesystem::path file = folder / "prefs.db";
};

TEST_F(SqliteStorageTest, KeepsEachTypeAndEachDeletion) {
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
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open()->Load(), (PreferenceMap{{"move", "made"}}));
}

TEST_F(SqliteStorageTest, TurnsAwayASecondGameAndAFolderThatCannotBeMade) {
  auto first = Open();
  EXPECT_THAT(SqliteStorage::Open(folder).error, HasSubstr("already using"));
  EXPECT_THAT(SqliteStorage::Open(file / "below").error, HasSubstr("cannot save"));
  first.reset();
  EXPECT_TRUE(Open());
}

TEST_F(SqliteStorageTest, MovesEachDamagedFileAsideWhole) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "This was never a database."; },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 4096, 4096, 'x'); },
  };
  std::map<std::filesystem::path, std::string> setAside;
  for (const auto& damage : damages) {
    Store(*Open(), {{"long", std::string(50'000, 'a')}});
    std::string bytes = *ReadFile(file);
    damage(bytes);
    std::ofstream(file) << bytes;

    const auto storage = Open();
    ASSERT_TRUE(storage && storage->DamagedFile());
    EXPECT_THAT(storage->Load(), testing::IsEmpty());
    setAside[*storage->DamagedFile()] = bytes;
  }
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
  const rlimit nearlyFull{64 << 10, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const std::optional<std::string> error = Store(*storage, after);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_TRUE(error);
  EXPECT_EQ(storage->Load(), before);
  EXPECT_EQ(Store(*storage, after), std::nullopt);
  EXPECT_TRUE(storage->Load() == after);
}

}  // namespace
}  // namespace sumweave
