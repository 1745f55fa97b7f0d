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
#include "engine/platform/window/window_events.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

constexpr char kUsage[] =
    R"(Usage: sumweave-probe empty|start|home|still --since NANOSECONDS [--data-dir DIR] [--size WxH]
                      [--seconds S]

Measures the game in a window, and prints what it found as one line of JSON.

  empty   shows an empty window's first frame, and how long after --since it came; with --seconds, then
          keeps the window open, taking its events, and gives the share of a core and the memory it held
  start   the same for the game's first frame
  home    waits on the Home scene until it has settled, and gives the share of a core that the next
          --seconds (10 by default) took, and the memory that it then holds
  still   the same on the relax level's board

--since is the moment of the launch, in nanoseconds of the real-time clock (date +%s%N).
)";

// In seconds: until the Home scene is surely up, until a screen has settled, and the time measured.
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

// A line of /proc/self/smaps_rollup, in KiB: "Rss" for the pages held, "Pss" for the proportional set size,
// which shares the libraries fairly among the programs that map them.
long MemoryKiB(std::string_view name) {
  std::ifstream file("/proc/self/smaps_rollup");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(name) && line.size() > name.size() + 3 && line[name.size()] == ':')
      return ParseInt(Trim(std::string_view(line).substr(name.size() + 1, line.size() - name.size() - 4)))
          .value_or(-1);
  }
  return -1;
}

// The share of a core taken since `before` (in processor seconds) over `seconds`, and the memory held now.
std::string RestFigures(double before, double seconds) {
  // Before reading the memory, which takes a while.
  const double share = (ProcessorSeconds() - before) / seconds;
  return fmt::format(R"("cpu_percent":{:.2f},"pss_kib":{},"rss_kib":{})", 100 * share, MemoryKiB("Pss"),
                     MemoryKiB("Rss"));
}

Routine MeasureAtRest(Engine& engine, bool onBoard, float seconds) {
  const auto& scenes = SceneController::Instance();
  WaitUntil atHome{[&] { return scenes.CurrentScene() == GameScene::Home; }};
  co_await atHome;
  // As the Home tab's button does.
  if (onBoard) PlayerModule::Instance().EnterLevel(GameConst::RelaxModeType, EnterCode::kNewFromHome);
  co_await WaitForSeconds{kSettleSeconds};
  const double before = ProcessorSeconds();
  co_await WaitForSeconds{seconds};
  const GameScene scene = scenes.CurrentScene();
  const char* name = scene == GameScene::Home ? "Home" : scenes.IsInGame() ? "Game" : "other";
  fmt::print("{{\"scene\":\"{}\",{}}}\n", name, RestFigures(before, seconds));
  engine.RequestQuit();
}

// What an empty window costs: it waits for its events and handles them.
void RestEmpty(Window& window, float seconds) {
  const double before = ProcessorSeconds();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
    WaitForEvents(window, std::chrono::duration<double>(end - now).count());
  fmt::print(",{}", RestFigures(before, seconds));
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
  std::optional<float> seconds;
  CommandLine commandLine;
  commandLine.AddOption("--since", [&](std::string_view value) {
    const auto parsed = ParseUInt64(value);
    since = static_cast<std::int64_t>(parsed.value_or(0));
    return parsed.has_value();
  });
  commandLine.AddOption("--data-dir", [&](std::string_view value) { return !(dataDir = value).empty(); });
  commandLine.AddOption("--seconds", [&](std::string_view value) {
    seconds = ParseFloat(value);
    return seconds && *seconds > 0 && *seconds < 3600;
  });
  commandLine.AddOption("--size",
                        [&](std::string_view value) { return (size = ParseScreenSize(value)).has_value(); });
  std::optional<std::string> mistake = commandLine.Read(arguments.subspan(1));
  if (!mistake && mode != "empty" && mode != "start" && mode != "home" && mode != "still")
    mistake = "unknown mode";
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
    fmt::print("{{\"first_frame_ms\":{:.1f}", MillisecondsSince(since));
    if (seconds) RestEmpty(*window.value, *seconds);
    fmt::print("}}\n");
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
                   const float measured = seconds.value_or(kMeasuredSeconds);
                   RunRoutine(owner, MeasureAtRest(engine, mode == "still", measured));
                   CallAfter(owner, kStartPatience + kSettleSeconds + 2 * measured, [&engine] {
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
