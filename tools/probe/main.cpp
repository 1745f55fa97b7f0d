#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "app/app.h"
#include "app/command_line.h"
#include "app/installation.h"
#include "app/window_run.h"
#include "common/number_text.h"
#include "engine/core/routine.h"
#include "engine/platform/render/bitmap.h"
#include "engine/platform/window/main_loop.h"
#include "engine/platform/window/window.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr char kUsage[] =
    R"(Usage: sumweave-probe empty|start|still --since NANOSECONDS [--data-dir DIR] [--size WxH]

Measures the game in a window, and prints what it found as one line of JSON.

  empty   shows an empty window's first frame, and how long after --since it came
  start   the same for the game
  still   opens the relax level, lets it come to rest, and gives the share of a core that it then takes and
          the memory that it holds

--since is the moment of the launch, in nanoseconds of the real-time clock (date +%s%N).
)";

// In seconds: until the Home scene is surely up, until the board is at rest, and the time measured.
constexpr float kStartPatience = 20;
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 10;

double MillisecondsSince(std::int64_t since) {
  using namespace std::chrono;
  const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(now - since) / 1e6;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The proportional set size, which shares the libraries fairly among the programs that map them.
std::optional<long> PssKiB() {
  std::ifstream file("/proc/self/smaps_rollup");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("Pss:")) return ParseInt(Trim(line.substr(4, line.size() - 4 - 3)));
  }
  return std::nullopt;
}

Routine MeasureStillBoard(Engine& engine) {
  const auto& scenes = SceneController::Instance();
  WaitUntil atHome{[&] { return scenes.CurrentScene() == GameScene::Home; }};
  co_await atHome;
  // As the Home tab's button does.
  PlayerModule::Instance().EnterLevel(GameConst::RelaxModeType, EnterCode::kNewFromHome);
  co_await WaitForSeconds{kSettleSeconds};
  const double before = ProcessorSeconds();
  co_await WaitForSeconds{kMeasuredSeconds};
  const double share = (ProcessorSeconds() - before) / kMeasuredSeconds;
  fmt::print("{{\"scene\":\"{}\",\"cpu_percent\":{:.2f},\"pss_kib\":{}}}\n",
             scenes.IsInGame() ? "Game" : "other", 100 * share, PssKiB().value_or(-1));
  engine.RequestQuit();
}

int Main(std::span<const char* const> arguments) {
  if (arguments.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return kUsageError;
  }
  const std::string_view mode = arguments.front();
  std::int64_t since = 0;
  std::filesystem::path dataDir = "probe-data";
  std::optional<Vec2Int> size = Vec2Int{540, 960};
  CommandLine commandLine;
  commandLine.AddOption("--since", [&](std::string_view value) {
    const auto parsed = ParseUInt64(value);
    since = static_cast<std::int64_t>(parsed.value_or(0));
    return parsed.has_value();
  });
  commandLine.AddOption("--data-dir", [&](std::string_view value) { return !(dataDir = value).empty(); });
  commandLine.AddOption("--size",
                        [&](std::string_view value) { return (size = ParseScreenSize(value)).has_value(); });
  std::optional<std::string> mistake = commandLine.Read(arguments.subspan(1));
  if (!mistake && mode != "empty" && mode != "start" && mode != "still") mistake = "unknown mode";
  if (mistake) {
    fmt::print(stderr, "sumweave-probe: {}\n{}", *mistake, kUsage);
    return kUsageError;
  }

  const Opened<Window> window = Window::Open("Sumweave", size);
  if (!window.value) {
    fmt::print(stderr, "sumweave-probe: {}\n", window.error);
    return EXIT_FAILURE;
  }
  if (mode == "empty") {
    const Bitmap blank(window.value->Viewport().Size());
    window.value->Present(blank, {});
    fmt::print("{{\"first_frame_ms\":{:.1f}}}\n", MillisecondsSince(since));
    return EXIT_SUCCESS;
  }

  const Opened<Installation> installation = Installation::Open(dataDir);
  if (!installation.value) {
    fmt::print(stderr, "sumweave-probe: {}\n", installation.error);
    return EXIT_FAILURE;
  }
  Object owner;
  RunInWindow(*window.value, *installation.value,
              {.isOffline = true, .seed = 1, .prepare = [&](App& app, MainLoop& loop) {
                 Engine& engine = app.GetEngine();
                 if (mode == "start") {
                   loop.AddWarmUp([&engine, since] {
                     fmt::print("{{\"first_frame_ms\":{:.1f}}}\n", MillisecondsSince(since));
                     engine.RequestQuit();
                   });
                 } else {
                   RunRoutine(owner, MeasureStillBoard(engine));
                   CallAfter(owner, kStartPatience + kSettleSeconds + 2 * kMeasuredSeconds, [&engine] {
                     fmt::print(stderr, "sumweave-probe: the game never reached the Home scene\n");
                     engine.RequestQuit();
                   });
                 }
               }});
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sumweave

int main(int argc, char* argv[]) { return sumweave::Main({argv + 1, argv + argc}); }
