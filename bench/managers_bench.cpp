#include <benchmark/benchmark.h>

#include <cerrno>

#include "common/player_prefs_util.h"
#include "engine/platform/system/sqlite_storage.h"
#include "game/publishing/game_manager.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "services/local/local_services.h"
#include "support/failing_disk.h"
#include "support/game_play.h"
#include "support/test_rig.h"

namespace sumweave {
namespace {

using namespace std::chrono;

constexpr int kMonths = 36;
constexpr int kMainGames = 7000;
constexpr int kBattlesPerMonth = 53;
// The rivals of every battle month stay reserved.
constexpr int kReservedUIDs = kMonths * 70;

void AppendTo(std::string& list, char separator, const std::string& item) {
  if (!list.empty()) list += separator;
  list += item;
}

std::string WonRecord(int modeType, int levelType, int number) {
  return LevelRecord(modeType, levelType, number, LevelState::Success, 100 + number % 200, number, 2, 1, 1)
      .ToString();
}

void StoreMainGames() {
  std::map<int, std::string> records;
  for (int game = 0; game < kMainGames; ++game) {
    // Half of them are easy ones, which is the kind that the benchmark plays.
    const int levelType = game % 2 == 0 ? GameConst::EasyLevelType : GameConst::LevelTypeList[1 + game % 3];
    AppendTo(records[levelType], ',', WonRecord(GameConst::RelaxModeType, levelType, game));
  }
  for (const auto& [levelType, text] : records)
    Prefs().SetString(fmt::format("LevelRecord_{}", levelType), text);
}

void StoreDays(DateTime first, DateTime today) {
  auto& calendar = DailyChallengeManager::Instance();
  std::string records;
  std::string tasks;
  std::string monthKeys;
  for (DateTime month = first; month < today; month = month.AddMonths(1)) {
    DailyMonthData monthData(month, today);
    for (const auto& day : monthData.DayList) {
      if (!day->LevelComplete()) break;
      const DailyRecord record(day->Date, GameConst::DailyLevelType, 1234, LevelState::Success, 200, 5000, 2,
                               1, 1, 1, 0);
      AppendTo(records, ',', record.ToString());
      AppendTo(tasks, '|', DayTaskData(day->Date, DailyTaskConfig::GetRandomList(false)).ToString());
    }
    calendar.SaveMonthData(monthData);
    AppendTo(monthKeys, ',', fmt::format("{}_{}", month.Year(), month.Month()));
  }
  Prefs().SetString("MonthKeyList", monthKeys);
  Prefs().SetString("DailyRecords", records);
  Prefs().SetString("DayTaskDatas", tasks);
}

void StoreSeasons(DateTime first) {
  for (int id = 0; id < kMonths; ++id) {
    std::string records;
    for (int game = 0; game < kBattlesPerMonth; ++game) {
      AppendTo(records, ',', WonRecord(GameConst::BattleModeType, GameConst::BattleLevelType, game));
    }
    BattleManager::SaveData(
        {id, first.AddMonths(id), 30, 0, 3, 9, 12, AllBattleRecord::GetRecord(id, records)});
  }
  Prefs().SetInt("NowSeasonID", kMonths - 1);
  std::vector<int> uids;
  for (int i = 0; i < kReservedUIDs; ++i) uids.push_back(100'000 + i * 331);
  PlayerPrefsUtil::SetIntList("UsedUIDList", uids);
}

// A player with 10,000 games in three years behind them, in a real preference store.
class Veteran : public TestRig {
 public:
  Veteran() : m_Store(SqliteStorage::Open(dataDir)) {
    clock.SetNow(sys_days(2026y / December / 31) + 12h);
    LaunchFromDisk();
    const DateTime first(2024, 1, 1);
    PlayerModule::SetTotalCompleteNum(10'000);
    StoreMainGames();
    StoreDays(first, TimeCenter::Instance().GetNowDate());
    StoreSeasons(first);
    GamePlay::StartManagers();
    Prefs().Commit();
  }
  ~Veteran() override { Kill(); }

  void LaunchFromDisk() {
    Kill();
    engine.emplace(Host{clock, device, *m_Store.value, http, audio, fonts, assetsDir, dataDir, seed++,
                        [](LogLevel, std::string_view) {}});
  }

 private:
  Opened<SqliteStorage> m_Store;
};

// Budget: 50 ms. It includes the level files, and the rivals' gains during an hour away.
void StartAllManagers(benchmark::State& state) {
  Veteran veteran;
  veteran.clock.Advance(3600);
  for (auto _ : state) {
    state.PauseTiming();
    veteran.LaunchFromDisk();
    state.ResumeTiming();
    GamePlay::StartManagers();
  }
}
BENCHMARK(StartAllManagers)->Unit(benchmark::kMillisecond);

// Budget: 8 ms.
void EndGameAndCommit(benchmark::State& state, int modeType) {
  Veteran veteran;
  const std::string openTasks = Prefs().GetString("DayTaskDatas");
  for (auto _ : state) {
    state.PauseTiming();
    // A finished task set is not saved again, which would make later games cheaper.
    Prefs().SetString("DayTaskDatas", openTasks);
    Prefs().Commit();
    veteran.LaunchFromDisk();
    LocalServices::Install();
    GameManager::Instance().Init();
    GamePlay::StartManagers();
    Nuvolo::AnalyticsManager::Initialize(nullptr);
    LevelManager::Instance().JumpLevel(GameConst::RelaxModeType, 1);
    const HeldGame game = GamePlay::Enter(modeType);
    GamePlay::Solve(*game.history);
    veteran.Wait(0.1);
    state.ResumeTiming();

    LevelManager::Instance().GameComplete(*game.history, GameResult::kWon);
    Prefs().Commit();
  }
}
BENCHMARK_CAPTURE(EndGameAndCommit, Relax, GameConst::RelaxModeType)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(EndGameAndCommit, Daily, GameConst::DailyModeType)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(EndGameAndCommit, Battle, GameConst::BattleModeType)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// What the game pays in each frame while the disk is full, for a frame that changed what a put changes: the
// board, the hint and time counters and a task, all tried again with each frame until the disk takes them.
// Budget: 1 ms.
void CommitWhileTheDiskIsFull(benchmark::State& state) {
  FailingDisk disk;  // before the store opens
  Veteran veteran;
  LevelManager::Instance().JumpLevel(GameConst::RelaxModeType, 1);
  const HeldGame game = GamePlay::Enter(GameConst::RelaxModeType);
  game.history->Hint();
  LevelManager::Instance().SaveHistory();
  Prefs().SetInt("TotalPlayTime", 12'345);
  Prefs().SetString("DayTaskDatas", Prefs().GetString("DayTaskDatas") + ";");
  disk.Fail(ENOSPC);
  for (auto _ : state) Prefs().Commit();
  if (!Prefs().Trouble()) state.SkipWithError("the commit went through");
  disk.Heal();
}
BENCHMARK(CommitWhileTheDiskIsFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sumweave
