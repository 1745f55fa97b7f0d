#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <set>

#include "common/split_util.h"
#include "driver/driver.h"
#include "driver/solver.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/system/sqlite_storage.h"
#include "engine/ui/draw_list.h"
#include "game/economy/player_module.h"
#include "game/frame/ui_manager.h"
#include "game/rank/rank_type.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"
#include "support/temporary_folder.h"

// Frames of the whole app at 540x960, as the driver runs them: the update with the draw list, and the whole
// frame, which adds the software renderer. Each iteration is one frame; the counters give its percentiles.
namespace sumweave {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevelsWon = 30;
// Enough to pass the loading page and the Home scene's first announcements.
constexpr double kSettleSeconds = 8;
constexpr int kDragPixels = 160;
constexpr int kDragFrames = 40;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The percentiles of the frames timed so far, as counters of the benchmark.
class FrameTimes {
 public:
  void Add(double milliseconds) { m_Samples.push_back(milliseconds); }

  void Report(benchmark::State& state) {
    if (m_Samples.empty()) return;
    std::ranges::sort(m_Samples);
    const auto at = [&](double share) {
      return m_Samples[std::min(m_Samples.size() - 1, static_cast<std::size_t>(share * m_Samples.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = m_Samples.back();
  }

 private:
  std::vector<double> m_Samples;
};

// In English, at noon on Tuesday 10 March 2026, with the logs dropped.
DriverOptions OptionsFor(const std::filesystem::path& dataDir) {
  DriverOptions options;
  options.dataDir = dataDir;
  options.now = std::chrono::local_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);
  options.language = "en";
  options.log = [](LogLevel, std::string_view) {};
  return options;
}

// The shipped relax or expert level with the most cells.
std::pair<int, int> LargestPlayedLevel() {
  std::pair<int, int> largest{GameConst::RelaxModeType, 1};
  std::size_t mostCells = 0;
  for (const auto& [mode, file] : {std::pair{GameConst::RelaxModeType, "levelconfig20001"},
                                   std::pair{GameConst::ExpertModeType, "levelconfig20002"}}) {
    const auto text = ReadFile(ProgramFolder() / "assets/AssetBundles/common/gamelevel/mainlevel" /
                               (std::string(file) + ".txt"));
    for (const auto& [level, config] : SplitUtil::SplitLevelAsset(text.value_or(""))) {
      const auto board = History::GetConfig(level, config, false);
      if (!board || board->CellDic().size() <= mostCells) continue;
      mostCells = board->CellDic().size();
      largest = std::pair(mode, level);
    }
  }
  return largest;
}

// The save of a player past the tutorial who has won some levels, with those levels next.
void WriteProgress(const std::filesystem::path& dataDir, int relax, int expert) {
  const Opened<SqliteStorage> storage = SqliteStorage::Open(dataDir);
  const PreferenceMap values = {{"nuvo_privacy_policy_shown", std::int64_t{1}},
                                {"HasGuided", std::string("1")},
                                {"TotalCompleteNum", std::int64_t{kLevelsWon}},
                                {"MainCompleteNum", std::int64_t{kLevelsWon}},
                                {"CurrentLevel1", fmt::format("20001_{},20002_{}", relax, expert)}};
  std::vector<PreferenceChange> changes;
  for (const auto& [key, value] : values) changes.push_back({key, &value});
  storage.value->Commit(changes);
}

// A player who has won some levels, at the Home scene, with the levels of the largest board next.
class Seated {
 public:
  explicit Seated(std::pair<int, int> next = {GameConst::RelaxModeType, kLevelsWon + 1}) {
    const int relax = next.first == GameConst::RelaxModeType ? next.second : kLevelsWon + 1;
    const int expert = next.first == GameConst::ExpertModeType ? next.second : 1;
    WriteProgress(m_Folder.Path(), relax, expert);
    driver = std::move(Driver::Launch(OptionsFor(m_Folder.Path())).value);
    driver->WarmUp();
    driver->Wait(kSettleSeconds);
  }

  // Times frames from now on, from the start of the frame to the end of its drawing.
  void TimeFrames(FrameTimes& times, bool isWhole) {
    m_FrameStart = Clock::now();
    driver->OnFrame([this, &times, isWhole] {
      if (isWhole) {
        driver->Draw();
      } else {
        BuildDrawList(m_DrawList);
      }
      const auto end = Clock::now();
      times.Add(Milliseconds(end - m_FrameStart));
      m_FrameStart = end;
    });
  }

  // Presses at `from` and, a frame an iteration, moves up and back down, swaying aside if `sways`.
  void Drag(benchmark::State& state, Vec2 from, bool isWhole, bool sways) {
    driver->Down(from);
    FrameTimes times;
    TimeFrames(times, isWhole);
    int frame = 0;
    for (auto _ : state) {
      const int phase = frame++ % (2 * kDragFrames);
      const float travel =
          static_cast<float>(std::min(phase, 2 * kDragFrames - phase)) / kDragFrames * kDragPixels * 2;
      const float sway = sways ? static_cast<float>(phase % 7) * 4 : 0;
      driver->Move({from.x + sway, from.y - travel});
    }
    times.Report(state);
  }

  // Into the folder that SUMWEAVE_SHOTS names, if any: to see what was measured.
  void Shot(std::string_view name) {
    const std::filesystem::path folder = EnvironmentVariable("SUMWEAVE_SHOTS");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    driver->Shot(folder / fmt::format("{}.png", name));
  }

  TemporaryFolder m_Folder;
  std::unique_ptr<Driver> driver;
  DrawList m_DrawList;
  Clock::time_point m_FrameStart;
};

// The largest board, with a tile carried about over it.
void LargestBoardMidDrag(benchmark::State& state, bool isWhole) {
  const auto [mode, level] = LargestPlayedLevel();
  Seated player({mode, level});
  PlayerModule::Instance().EnterLevel(mode, EnterCode::kNewFromHome);
  player.driver->Wait(3);
  const BoardBase* board = FindBoard();
  if (!board) return state.SkipWithError("no board came up");
  state.SetLabel(
      fmt::format("level {} of mode {}, {} cells", level, mode, board->GetHistory()->CellDic().size()));
  const std::vector<SeenNode> nodes = player.driver->Nodes();
  const auto tile = std::ranges::find_if(
      nodes, [](const SeenNode& seen) { return seen.isTappable && seen.path.ends_with("/NumItem"); });
  if (tile == nodes.end()) return state.SkipWithError("the tray is empty");
  // Up over the board and back, as a finger looking for its cell.
  player.Drag(state, tile->rect.Center(), isWhole, true);
  player.Shot("board_mid_drag");
}
BENCHMARK_CAPTURE(LargestBoardMidDrag, Update, false)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(LargestBoardMidDrag, WholeFrame, true)->Unit(benchmark::kMillisecond)->Iterations(600);

// The week's leaderboard, dragged up and down.
void LeaderboardMidScroll(benchmark::State& state, bool isWhole) {
  Seated player;
  UIManager::Instance().ShowUI(Panel::Rank, {RankType::DoctoralHat});
  player.driver->Wait(3);
  if (!UIManager::Instance().HasUIShow(Panel::Rank))
    return state.SkipWithError("the leaderboard did not open");
  player.Drag(state, {270, 600}, isWhole, false);
  player.Shot("leaderboard_mid_scroll");
}
BENCHMARK_CAPTURE(LeaderboardMidScroll, Update, false)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(LeaderboardMidScroll, WholeFrame, true)->Unit(benchmark::kMillisecond)->Iterations(600);

// Apart, so that a profiler can be told to count only these frames (valgrind's
// --toggle-collect='*RunFrames*').
[[gnu::noinline]] void RunFrames(benchmark::State& state, Driver& driver) {
  for (auto _ : state) driver.Step();
}

// Whole frames of a screen left alone, with its loops and tips running: Home with the play button's pulse and
// the task button's idle, or a relax board once the hint button's tip has begun to hop. Frames that show no
// change cost next to nothing, so the mean is what the moving ones cost over a while.
// Leaves the player on Home, or on a relax board once its hint button's tip has begun, with that frame drawn.
// False, and the benchmark skipped, when no board came up.
bool SettleAtRest(benchmark::State& state, Seated& player, bool onBoard) {
  constexpr double kTipSeconds = 21;
  if (onBoard) {
    PlayerModule::Instance().EnterLevel(GameConst::RelaxModeType, EnterCode::kNewFromHome);
    player.driver->Wait(kTipSeconds);
    if (!FindBoard()) {
      state.SkipWithError("no board came up");
      return false;
    }
  }
  player.driver->Draw();
  return true;
}

void AtRest(benchmark::State& state, bool onBoard) {
  Seated player;
  if (!SettleAtRest(state, player, onBoard)) return;
  FrameTimes times;
  player.TimeFrames(times, true);
  RunFrames(state, *player.driver);
  times.Report(state);
  player.Shot(onBoard ? "board_at_rest" : "home_at_rest");
}
BENCHMARK_CAPTURE(AtRest, Home, false)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(AtRest, Board, true)->Unit(benchmark::kMillisecond)->Iterations(600);

// Whole frames of the reward popup that a win opens when it finishes the day's tasks, with its rays turning:
// each frame changes all their pixels.
void RewardPopupAtRest(benchmark::State& state) {
  TemporaryFolder folder;
  WriteProgress(folder.Path(), kLevelsWon + 1, 1);
  // Today's tasks a win from done, today being the day of OptionsFor in DateTime's ticks.
  const PreferenceValue tasks = std::string("639086976000000000;0_5_0,16_129_0,15_12_0;0");
  SqliteStorage::Open(folder.Path()).value->Commit({{"DayTaskDatas", &tasks}});
  const auto driver = std::move(Driver::Launch(OptionsFor(folder.Path())).value);
  driver->WarmUp();
  driver->Wait(kSettleSeconds);
  const auto tap = [&](std::string_view name) {
    const std::optional<SeenNode> node = driver->FindTappable(name);
    if (node) driver->Tap(node->rect.Center());
    return node.has_value();
  };
  constexpr double kBoardSeconds = 3;
  constexpr double kWinSeconds = 4;
  constexpr double kPopupSeconds = 8;
  const bool isWon = tap("m_RelaxModeBtn") && (driver->Wait(kBoardSeconds), !SolveLevel(*driver));
  driver->Wait(kWinSeconds);
  if (!isWon || !tap("m_CloseBtn")) {
    state.SkipWithError("the level was not won");
    return;
  }
  driver->Wait(kPopupSeconds);
  if (driver->Popups().empty() || !driver->Popups().front().ends_with("VideoRewardPanel")) {
    state.SkipWithError("no reward popup came up");
    return;
  }
  driver->Draw();
  driver->OnFrame([&] { driver->Draw(); });
  RunFrames(state, *driver);
}
BENCHMARK(RewardPopupAtRest)->Unit(benchmark::kMillisecond)->Iterations(600);

// Frames as the game's window runs them over `seconds` of game time: each a tick of 1/120 s, or as long as
// the app may sleep, and each drawn. Returns how many there were. Apart, as RunFrames is.
[[gnu::noinline]] int RunAsTheWindow(Driver& driver, double seconds) {
  constexpr double kTick = 1.0 / 120;
  constexpr double kHair = 1e-9;
  int frames = 0;
  double carried = 0;
  for (double time = 0; time < seconds; ++frames) {
    carried += std::clamp(driver.IdleSeconds(), kTick, seconds - time + kTick);
    const double ticks = std::floor(carried / kTick + kHair);
    carried = std::max(carried - ticks * kTick, 0.0);
    driver.Step(ticks * kTick);
    driver.Draw();
    time += ticks * kTick;
  }
  return frames;
}

// The same screens over 20 s as the window runs them, at 120 frames a second while anything moves and
// asleep while nothing does. The time is that of the whole span; the counters say how many frames ran and
// how many of them were painted.
void AtRestAsTheWindowRuns(benchmark::State& state, bool onBoard) {
  constexpr double kSeconds = 20;
  Seated player;
  if (!SettleAtRest(state, player, onBoard)) return;
  const std::uint64_t firstPainted = player.driver->GetRenderer().FrameNumber();
  int frames = 0;
  for (auto _ : state) frames += RunAsTheWindow(*player.driver, kSeconds);
  state.counters["frames"] = frames;
  state.counters["painted"] = static_cast<double>(player.driver->GetRenderer().FrameNumber() - firstPainted);
}
BENCHMARK_CAPTURE(AtRestAsTheWindowRuns, Home, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(AtRestAsTheWindowRuns, Board, true)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Battle tab the same way, with its badge's shine and, once the player is idle, the play button's pulse.
void BattleTabAsTheWindowRuns(benchmark::State& state) {
  constexpr double kSeconds = 20;
  constexpr double kIdleSeconds = 12;
  Seated player;
  const std::optional<SeenNode> tab = player.driver->FindTappable("m_BattleBar");
  if (!tab) {
    state.SkipWithError("no battle tab");
    return;
  }
  player.driver->Tap(tab->rect.Center());
  player.driver->Wait(kIdleSeconds);
  player.driver->Draw();
  const std::uint64_t firstPainted = player.driver->GetRenderer().FrameNumber();
  int frames = 0;
  for (auto _ : state) frames += RunAsTheWindow(*player.driver, kSeconds);
  state.counters["frames"] = frames;
  state.counters["painted"] = static_cast<double>(player.driver->GetRenderer().FrameNumber() - firstPainted);
}
BENCHMARK(BattleTabAsTheWindowRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whole frames of random touches from a fresh install, or for a player whose battles and boards are open, and
// the longest frame in the half second after each screen or popup first appears. Runs once: only a first
// opening counts.
void LongestFrameWhenAScreenFirstOpens(benchmark::State& state, bool isVeteran) {
  TemporaryFolder folder;
  if (isVeteran) WriteProgress(folder.Path(), kLevelsWon + 1, 1);
  const auto driver = std::move(Driver::Launch(OptionsFor(folder.Path())).value);
  driver->WarmUp();
  constexpr int kActions = 800;
  constexpr int kWatchedFrames = 30;
  Random random(7);
  std::set<std::string> seen;
  // The longest frame after each first opening, with the part of it that went to the update.
  struct Longest {
    double frame = 0;
    double update = 0;
  };
  std::map<std::string, Longest> longest;
  std::string watched;
  int framesLeft = 0;
  Clock::time_point start = Clock::now();
  driver->OnFrame([&] {
    const auto updated = Clock::now();
    driver->Draw();
    const auto end = Clock::now();
    const Longest frame{Milliseconds(end - start), Milliseconds(updated - start)};
    start = end;
    const auto note = [&](const std::string& name) {
      if (frame.frame > longest[name].frame) longest[name] = frame;
    };
    if (framesLeft > 0) {
      --framesLeft;
      note(watched);
    }
    std::vector<std::string> shown = driver->Popups();
    shown.push_back("scene " + driver->Scene());
    for (const std::string& name : shown) {
      if (!seen.insert(name).second) continue;
      watched = name;
      framesLeft = kWatchedFrames;
      note(name);
    }
  });
  for (auto _ : state) {
    for (int action = 0; action < kActions; ++action) {
      std::vector<SeenNode> nodes = driver->Nodes();
      std::erase_if(nodes, [](const SeenNode& node) { return !node.isTappable; });
      start = Clock::now();
      if (random.Range(0, 20) == 0 && FindBoard()) {
        SolveLevel(*driver);
      } else if (!nodes.empty()) {
        driver->Tap(random.Pick(nodes).rect.Center());
      }
      driver->Wait(0.5);
    }
  }
  const auto worst =
      std::ranges::max_element(longest, {}, [](const auto& entry) { return entry.second.frame; });
  state.counters["screens"] = static_cast<double>(longest.size());
  if (worst != longest.end()) {
    state.counters["max_ms"] = worst->second.frame;
    state.SetLabel(fmt::format("longest at {}", worst->first));
  }
  for (const auto& [name, frame] : longest)
    fmt::print(stderr, "  {:7.1f} ms  {} (update {:.1f} ms)\n", frame.frame, name, frame.update);
}
BENCHMARK_CAPTURE(LongestFrameWhenAScreenFirstOpens, FreshInstall, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongestFrameWhenAScreenFirstOpens, Veteran, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace sumweave
