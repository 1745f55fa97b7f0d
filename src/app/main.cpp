/*
 * Turns the command line into a run of the game or a printed text, and the outcome into an exit
 * code. Main binds each option to a local variable and goes on only when CommandLine::Read reports
 * no mistake. Play then settles the data folder, opens the window and the installation, and gives
 * up with a message at the first that fails. Both remain its locals, so they outlive the run that
 * borrows them.
 */
#include <fmt/format.h>

#include <csignal>
#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "app/installation.h"
#include "app/version.h"
#include "app/window_run.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/window/window.h"

namespace sumweave {
namespace {

constexpr char kUsage[] = R"(Usage: sumweave [--data-dir DIR] [--size WxH] [--offline] [--help] [--version]

  --data-dir DIR  where progress is kept (default: $XDG_DATA_HOME/sumweave)
  --size WxH      the size of the window (default: portrait, to suit the desktop)
  --offline       behave as if there were no network
  --help          show this text
  --version       show the version
)";

struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::optional<Vec2Int> size;
  bool isOffline = false;
};

int Fail(std::string_view why) {
  fmt::print(stderr, "sumweave: {}\n", why);
  return EXIT_FAILURE;
}

std::uint64_t FreshSeed() {
  std::random_device entropy;
  // Each draw gives 32 bits, so two make up the seed. The first is widened before the shift, as
  // shifting a 32-bit value by 32 is undefined.
  return std::uint64_t{entropy()} << 32 | entropy();
}

int Play(Options options) {
  // A closed pipe and a file that may grow no further are errors to report, not reasons to die.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);

  // A folder named on the command line wins; the user's data folder only fills the gap.
  if (const auto userData = UserDataFolder(); userData && !options.dataDir)
    options.dataDir = *userData / "sumweave";
  if (!options.dataDir) return Fail("there is no home folder to save in; name a folder with --data-dir");
  // Reading the level files takes about as long as opening the window.
  std::future<std::string> levelCheck = Installation::CheckLevelFiles();
  const Opened<Window> window = Window::Open(DeviceFacts{}.productName, options.size);
  if (!window.value) return Fail(window.error);
  // The future is moved in because it cannot be copied; Open waits for it if the window was
  // quicker.
  const Opened<Installation> installation = Installation::Open(*options.dataDir, std::move(levelCheck));
  if (!installation.value) return Fail(installation.error);

  const std::optional<UnsavedChanges> unsaved =
      RunInWindow(*window.value, *installation.value, {.isOffline = options.isOffline, .seed = FreshSeed()});
  // Changes that could not be saved make the whole run a failure, so a calling script notices them
  // too.
  return unsaved ? Fail(DescribeUnsaved(*unsaved)) : EXIT_SUCCESS;
}

int Main(std::span<const char* const> arguments) {
  Options options;
  bool wantsHelp = false;
  bool wantsVersion = false;
  CommandLine commandLine;
  // The assignment always leaves a value behind, so this option takes any text; a bad folder shows
  // up only when it is opened.
  commandLine.AddOption("--data-dir",
                        [&](std::string_view value) { return (options.dataDir = value).has_value(); });
  // A text that does not parse leaves the size empty, which is what makes Read reject it.
  commandLine.AddOption(
      "--size", [&](std::string_view value) { return (options.size = ParseScreenSize(value)).has_value(); });
  commandLine.AddFlag("--offline", options.isOffline);
  commandLine.AddFlag("--help", wantsHelp);
  commandLine.AddFlag("--version", wantsVersion);

  if (const std::optional<std::string> mistake = commandLine.Read(arguments)) {
    fmt::print(stderr, "sumweave: {}\n{}", *mistake, kUsage);
    return kUsageError;
  }
  if (!wantsHelp && !wantsVersion) return Play(options);
  // Help wins when both flags are given.
  fmt::print("{}", wantsHelp ? kUsage : fmt::format("sumweave {}\n", AppVersion()));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sumweave

// Skips the program's name, which CommandLine::Read does not expect.
int main(int argc, char* argv[]) { return sumweave::Main({argv + 1, argv + argc}); }
