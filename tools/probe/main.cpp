/*
 * Opens a window, runs either nothing or the game in it, and prints timing, processor and memory
 * figures as one JSON object on standard output; complaints go to standard error. Main reads the
 * options and handles the empty window by itself, before any game data is opened. For the other
 * modes it hands RunInWindow a callback that either times the first frame or starts MeasureAtRest,
 * which waits for the Home scene, takes the steps, lets the screen settle and then measures. A
 * timer set beside that routine ends the run if it gets stuck.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "app/app.h"
#include "app/command_line.h"
#include "app/installation.h"
#include "app/window_run.h"
#include "common/number_text.h"
#include "common/split_util.h"
#include "engine/core/routine.h"
#include "engine/core/stage.h"
#include "engine/platform/render/bitmap.h"
#include "engine/platform/window/main_loop.h"
#include "engine/platform/window/window.h"
#include "engine/platform/window/window_events.h"
#include "engine/ui/input.h"
#include "engine/ui/inspection.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"

namespace sumweave {
namespace {

constexpr char kUsage[] =
    R"(Usage: sumweave-probe empty|start|home|still|at --since NANOSECONDS [--data-dir DIR] [--size WxH]
                      [--seconds S] [--steps STEPS]

Measures the game in a window, and prints what it found as one line of JSON.

  empty   shows an empty window's first frame, and how long after --since it came; with --seconds, then
          keeps the window open, taking its events, and gives the share of a core and the memory it held
  start   the same for the game's first frame
  home    waits on the Home scene until it has settled, and gives the share of a core that the next
          --seconds (10 by default) took, and the memory that it then holds
  still   the same on the relax level's board
  at      the same on whatever the --steps, taken from the Home scene, lead to: steps separated by `;`,
          `wait SECONDS`, `tap NAME` (the first tappable node whose path ends in NAME), `tap-nth N NAME`
          (the Nth) and `solve` (fills the board on screen by taps, as a player who knows the answers).
          Also gives the scene and the open popups, to show that the steps arrived, and how many frames
          a second the game ran at rest, and painted

--since is the moment of the launch, in nanoseconds of the real-time clock (date +%s%N).
)";

// In seconds: until the Home scene is surely up, until a screen has settled, and the time measured.
constexpr float kStartPatience = 20;
// Waited out between the last step and the first reading, so that the work of opening a screen
// stays out of the figures at rest.
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 10;
// How long a solve may take, at most.
constexpr float kSolvePatience = 90;

// Reads the system clock rather than a steady one, because `since` was taken by another program
// from the real-time clock. A launch at 1,000,000,000 ns seen at 1,250,000,000 ns gives 250.0.
double MillisecondsSince(std::int64_t since) {
  using namespace std::chrono;
  const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(now - since) / 1e6;
}

// User and system time of the whole process, summed over its threads, so a share worked out from
// it can exceed one core.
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
    // The colon must follow the name at once, or "Pss" would also match "Pss_Anon". The cut drops
    // the name, the colon and the closing " kB": from "Rss:  1234 kB" it keeps "  1234", which
    // Trim reduces to the number. The length check keeps that subtraction from going below zero.
    if (line.starts_with(name) && line.size() > name.size() + 3 && line[name.size()] == ':')
      return ParseInt(Trim(std::string_view(line).substr(name.size() + 1, line.size() - name.size() - 4)))
          .value_or(-1);
  }
  // Also the answer when the file cannot be opened, since the loop then never runs.
  return -1;
}

// The share of a core taken since `before` (in processor seconds) over `seconds`, and the memory held now.
std::string RestFigures(double before, double seconds) {
  // Before reading the memory, which takes a while.
  const double share = (ProcessorSeconds() - before) / seconds;
  // Gives bare members without braces, for the caller to set into an object it has opened. With
  // 2.0 processor seconds before and 2.3 now, over 10 seconds, the share is 3.00 percent.
  return fmt::format(R"("cpu_percent":{:.2f},"pss_kib":{},"rss_kib":{})", 100 * share, MemoryKiB("Pss"),
                     MemoryKiB("Rss"));
}

// A step of the way to a screen.
struct Step {
  // Decides which other fields count: `seconds` for Wait, `name` and `nth` for Tap, none for
  // Solve. A Tap keeps `seconds` at 0, which Main relies on when it adds up the time the steps may
  // take.
  enum class Kind { Wait, Tap, Solve } kind;
  float seconds = 0;
  std::string name;  // of the node to tap
  int nth = 1;
};

// All or nothing: one part that is malformed, has the wrong number of words or a number out of
// range refuses the whole text. As words are split at spaces, a node's name cannot contain one.
std::optional<std::vector<Step>> ParseSteps(std::string_view text) {
  std::vector<Step> steps;
  for (const std::string_view part : SplitUtil::SplitViews(text, ';')) {
    const auto words = SplitUtil::SplitViews(Trim(part), ' ');
    if (words.empty()) continue;
    if (words[0] == "wait" && words.size() == 2) {
      const auto seconds = ParseFloat(words[1]);
      if (!seconds || *seconds < 0) return std::nullopt;
      steps.push_back({.kind = Step::Kind::Wait, .seconds = *seconds});
    } else if (words[0] == "tap" && words.size() == 2) {
      steps.push_back({.kind = Step::Kind::Tap, .name = std::string(words[1])});
    } else if (words[0] == "tap-nth" && words.size() == 3) {
      const auto nth = ParseInt(words[1]);
      if (!nth || *nth < 1) return std::nullopt;
      steps.push_back({.kind = Step::Kind::Tap, .name = std::string(words[2]), .nth = *nth});
    } else if (words[0] == "solve" && words.size() == 1) {
      steps.push_back({.kind = Step::Kind::Solve});
    } else {
      return std::nullopt;
    }
  }
  return steps;
}

// On the canvas, the centre of the nth tappable node whose path ends in `name`.
std::optional<Vec2> FindTappable(std::string_view name, int nth) {
  for (const NodeReport& report : InspectStage()) {
    // The order of the tests matters: `nth` is lowered only for a node that is tappable and
    // matches, so with 2 the first match brings it to 1 and the second to 0. The name is held
    // against the end of the whole path, so "Play" also finds a node called "BtnPlay".
    if (report.isTappable && report.node->Path().ends_with(name) && --nth == 0) return report.bounds.Center();
  }
  return std::nullopt;
}

// In the same canvas coordinates that FindTappable returns and Tap feeds to the input.
Vec2 CanvasCenter(const Component& view) {
  const Node& node = view.GetNode();
  return node.LocalToCanvas().Point(node.LocalRect().Center());
}

// Press and release are fed a frame apart, so one frame runs with the pointer down. The second
// wait gives the release a frame of its own before the caller goes on.
Routine Tap(Vec2 position) {
  Input::Get().FeedDown(position);
  co_await WaitForNextFrame{};
  Input::Get().FeedUp();
  co_await WaitForNextFrame{};
}

// Fills the board on screen by taps, a blank and then its tile, until it is won or can't be reached.
Routine Solve() {
  constexpr float kSettleTime = 0.2F;
  // At 0.2 seconds each, 400 tries wait 80 seconds, within the 90 of kSolvePatience before the
  // frames spent on taps are added.
  constexpr int kMostTries = 400;
  for (int tries = 0; tries < kMostTries; ++tries) {
    // Looked up afresh on each try, because the game runs on during the waits and the board may
    // have appeared, changed or gone since. Until there is a board in its Start state, a try just
    // waits.
    const Node* node = TheStage().Root().Find("m_BoardRegion");
    const BoardBase* board = node ? node->Get<BoardBase>() : nullptr;
    const History* history = board ? board->GetHistory() : nullptr;
    if (history && history->IsSuccess()) co_return;
    const CellData* blank = nullptr;
    if (history && board->State() == GameState::Start) {
      for (const Vec2Int pos : history->WaitNumList()) {
        const CellData* cell = history->GetCell(pos);
        // Without a break, the last empty blank in the list is the one taken. A cell that already
        // holds a tile is passed over.
        if (!cell->IsVaild() && !cell->NowNum()) blank = cell;
      }
    }
    // Without a blank the span is empty, so the search below never calls its predicate, which
    // reads through `blank`.
    const auto tiles = blank ? history->NumList() : std::span<NumData* const>{};
    const auto answer = std::ranges::find_if(
        tiles, [&](const NumData* tile) { return tile->IsUseful() && tile->Value() == blank->Value(); });
    if (answer != tiles.end()) {
      // Worked out before the first tap: the game runs on during that wait, and afterwards a plain
      // position is all that is needed.
      const Vec2 tile = CanvasCenter(board->m_NumRegion->GetNumItem(**answer));
      if (board->SelectedCell() != blank)
        co_await Tap(CanvasCenter(*board->m_CellGrid->GetCellItem(blank->Pos())));
      co_await Tap(tile);
    }
    co_await WaitForSeconds{kSettleTime};
  }
  // Running out of tries is reported but leaves `failure` alone, so TakeSteps carries on with the
  // next step.
  fmt::print(stderr, "sumweave-probe: the board is out of reach\n");
}

// Takes the steps, or gives the one that could not be taken.
Routine TakeSteps(std::vector<Step> steps, std::shared_ptr<std::string> failure) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Kind::Wait: co_await WaitForSeconds{step.seconds}; break;
      case Step::Kind::Solve: co_await Solve(); break;
      case Step::Kind::Tap:
        // Looks only once, so a tap on something that is still opening needs a `wait` step before
        // it.
        if (const auto at = FindTappable(step.name, step.nth)) {
          co_await Tap(*at);
        } else {
          *failure = fmt::format("there is no tappable {} number {}", step.name, step.nth);
          co_return;
        }
        break;
    }
  }
}

// Entering the relax level comes first and the steps after it. Without --steps the list is empty
// and TakeSteps ends at once.
Routine MeasureAtRest(App& app, bool onBoard, std::vector<Step> steps, float seconds) {
  Engine& engine = app.GetEngine();
  const auto& scenes = SceneController::Instance();
  WaitUntil atHome{[&] { return scenes.CurrentScene() == GameScene::Home; }};
  co_await atHome;
  // As the Home tab's button does.
  if (onBoard) PlayerModule::Instance().EnterLevel(GameConst::RelaxModeType, EnterCode::kNewFromHome);
  const auto failure = std::make_shared<std::string>();
  co_await TakeSteps(std::move(steps), failure);
  if (!failure->empty()) {
    fmt::print(stderr, "sumweave-probe: {}\n", *failure);
    engine.RequestQuit();
    co_return;
  }
  co_await WaitForSeconds{kSettleSeconds};
  // The three starting values are read together, right before the wait, and compared with later
  // ones, so start-up, steps and settling are left out. 600 more frames after 10 seconds give 60.0
  // per second.
  const double before = ProcessorSeconds();
  const std::uint64_t firstFrame = engine.FrameCount();
  const std::uint64_t firstPainted = app.GetRenderer().FrameNumber();
  co_await WaitForSeconds{seconds};
  const double frameRate = static_cast<double>(engine.FrameCount() - firstFrame) / seconds;
  const double paintedRate = static_cast<double>(app.GetRenderer().FrameNumber() - firstPainted) / seconds;
  const GameScene scene = scenes.CurrentScene();
  // Home is told apart first; any other scene is "Game" or "other" by what IsInGame says.
  const char* name = scene == GameScene::Home ? "Home" : scenes.IsInGame() ? "Game" : "other";
  std::vector<std::string> popups;
  for (const std::string& path : UIManager::Instance().OpenPaths())
    popups.push_back(fmt::format("\"{}\"", path));
  fmt::print(
      "{{\"scene\":\"{}\",\"popups\":[{}],\"frames_per_second\":{:.1f},\"painted_per_second\":{:.1f},{}}}\n",
      name, fmt::join(popups, ","), frameRate, paintedRate, RestFigures(before, seconds));
  engine.RequestQuit();
}

// What an empty window costs: it waits for its events and handles them.
void RestEmpty(Window& window, float seconds) {
  const double before = ProcessorSeconds();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  WindowEvents events(window);
  // Wait can return early when an event comes in, so the loop works out the time left again and
  // waits on until the end.
  for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
    events.Wait(std::chrono::duration<double>(end - now).count());
  // Starts with a comma because Main has already printed the opening brace and the first member;
  // Main closes the object as well.
  fmt::print(",{}", RestFigures(before, seconds));
}

// Nothing is opened until all options and the mode have been checked, so a mistake costs no
// window. No arguments at all gives the usage text alone.
int Main(std::span<const char* const> arguments) {
  if (arguments.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return kUsageError;
  }
  const std::string_view mode = arguments.front();
  std::int64_t since = 0;
  std::filesystem::path dataDir = "probe-data";
  std::optional<Vec2Int> size = Vec2Int{540, 960};
  // Left empty unless given, because the modes differ: an empty window is then not measured at
  // rest, while the game falls back on kMeasuredSeconds.
  std::optional<float> seconds;
  std::vector<Step> steps;
  CommandLine commandLine;
  // Each of these handlers stores its value and returns whether it was acceptable.
  commandLine.AddOption("--since", [&](std::string_view value) {
    const auto parsed = ParseUInt64(value);
    since = static_cast<std::int64_t>(parsed.value_or(0));
    return parsed.has_value();
  });
  commandLine.AddOption("--data-dir", [&](std::string_view value) { return !(dataDir = value).empty(); });
  commandLine.AddOption("--seconds", [&](std::string_view value) {
    seconds = ParseFloat(value);
    // Both bounds are excluded. The value is tested for presence first, as text that is no number
    // leaves it empty.
    return seconds && *seconds > 0 && *seconds < 3600;
  });
  commandLine.AddOption("--steps", [&](std::string_view value) {
    auto parsed = ParseSteps(value);
    if (parsed) steps = std::move(*parsed);
    return parsed.has_value();
  });
  commandLine.AddOption("--size",
                        [&](std::string_view value) { return (size = ParseScreenSize(value)).has_value(); });
  std::optional<std::string> mistake = commandLine.Read(arguments.subspan(1));
  // A mistake in the options takes precedence over an unknown mode.
  if (!mistake && mode != "empty" && mode != "start" && mode != "home" && mode != "still" && mode != "at")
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
  // Dealt with before the installation is opened, so these figures hold none of the game's own
  // loading and can serve as a baseline for the other modes.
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
  // Handed to RunRoutine and CallAfter below, and declared out here so that it lives until
  // RunInWindow has returned.
  Object owner;
  RunInWindow(*window.value, *installation.value,
              {.isOffline = true, .seed = 1, .prepare = [&](App& app, MainLoop& loop) {
                 Engine& engine = app.GetEngine();
                 if (mode == "start") {
                   // `since` is copied because the callback can run after the surrounding one has
                   // returned; `engine` refers to the app's own Engine, not to a local object.
                   loop.AddWarmUp([&engine, since] {
                     fmt::print("{{\"first_frame_ms\":{:.1f}}}\n", MillisecondsSince(since));
                     engine.RequestQuit();
                   });
                 } else {
                   const float measured = seconds.value_or(kMeasuredSeconds);
                   float stepsSeconds = 0;
                   for (const Step& step : steps)
                     stepsSeconds += step.kind == Step::Kind::Solve ? kSolvePatience : step.seconds;
                   RunRoutine(owner, MeasureAtRest(app, mode == "still", steps, measured));
                   // Allows for the start, the steps, the settling and twice the measured time,
                   // the second half being slack. With the defaults that is 20 + 0 + 5 + 20 = 45
                   // seconds; the steps "wait 3;solve" make it 138. A run that finishes in time
                   // has asked to quit before this fires.
                   CallAfter(owner, kStartPatience + stepsSeconds + kSettleSeconds + 2 * measured, [&engine] {
                     fmt::print(
                         stderr,
                         "sumweave-probe: the game never reached the Home scene, or the steps never ended\n");
                     engine.RequestQuit();
                   });
                 }
               }});
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sumweave

// Drops the program's own name, so `arguments` begins with the mode.
int main(int argc, char* argv[]) { return sumweave::Main({argv + 1, argv + argc}); }
