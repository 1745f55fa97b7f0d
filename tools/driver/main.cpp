/*
 * Command line front end of the driver. It turns the options into DriverOptions, launches the app
 * and hands standard input and output to ServeCommands until the session is over. Answers go to
 * standard output, and errors at launch or exit go to standard error, so a caller can parse the
 * former line by line. The exit code tells a usage error from a failed run.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "common/number_text.h"
#include "driver/driver.h"
#include "driver/protocol.h"

namespace sumweave {
namespace {

constexpr char kUsage[] =
    R"(Usage: sumweave-drive --data-dir DIR [--seed N] [--now 2026-03-10T12:00:00] [--size 540x960] [--app-version 1.0.1]

Runs the game with no window, on a virtual clock that starts at the local time --now. It reads one command a line
and answers each with one line of JSON. Positions are pixels from the top left.

  wait SECONDS    down X Y    move X Y    up    tap X Y    tap NAME    type TEXT    key backspace|enter
  pause    resume    clock SECONDS    network on|off    solve    mistake    dump    shot FILE    quit
)";

std::optional<VirtualClock::LocalTime> ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  char extra = 0;
  // The last %c is there to catch trailing text. `2026-03-10T12:00:00` fills six fields and
  // passes; with a `Z` after it seven are filled, and without the seconds only five, so both are
  // refused.
  if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second, &extra) !=
      6)
    return std::nullopt;
  const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
  // sscanf checks only the shape. This turns down days that don't exist, such as February 30, as
  // well as year 0 and hours past 23.
  if (!date.ok() || date.year() < 1y || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

// Keeps the option's default when parsing failed, and tells the command line whether the value was
// accepted.
template <class T>
bool Take(T& option, const std::optional<T>& parsed) {
  if (parsed) option = *parsed;
  return parsed.has_value();
}

int Main(std::span<const char* const> arguments) {
  DriverOptions options;
  bool wantsHelp = false;
  CommandLine commandLine;
  commandLine.AddOption("--data-dir",
                        [&](std::string_view value) { return !(options.dataDir = value).empty(); });
  commandLine.AddOption("--seed",
                        [&](std::string_view value) { return Take(options.seed, ParseUInt64(value)); });
  commandLine.AddOption("--now", [&](std::string_view value) {
    return (options.now = ParseLocalTime(std::string(value))).has_value();
  });
  commandLine.AddOption("--size",
                        [&](std::string_view value) { return Take(options.size, ParseScreenSize(value)); });
  commandLine.AddOption("--app-version",
                        [&](std::string_view value) { return !(options.appVersion = value).empty(); });
  commandLine.AddFlag("--help", wantsHelp);

  std::optional<std::string> mistake = commandLine.Read(arguments);
  // Comes before the check for `--data-dir`, so that help can be asked for on its own. A mistake
  // in the arguments still takes precedence.
  if (!mistake && wantsHelp) {
    fmt::print("{}", kUsage);
    return EXIT_SUCCESS;
  }
  if (!mistake && options.dataDir.empty()) mistake = "--data-dir is required";
  if (mistake) {
    fmt::print(stderr, "sumweave-drive: {}\n{}", *mistake, kUsage);
    return kUsageError;
  }

  // By default these signals kill the process: one when the reader of the answers has gone, the
  // other when a file grows past the size limit. Ignored, they turn into failed writes, and the
  // app can still quit in order.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
  const Opened<Driver> driver = Driver::Launch(options);
  if (!driver.value) {
    fmt::print(stderr, "sumweave-drive: {}\n", driver.error);
    return EXIT_FAILURE;
  }
  ServeCommands(*driver.value, std::cin, std::cout);
  // ServeCommands returns only after the app has quit, so whatever is unsaved now stays lost, and
  // the exit code has to say so.
  if (const auto& unsaved = Engine::Get().Prefs().LeftUnsaved()) {
    fmt::print(stderr, "sumweave-drive: {}\n", DescribeUnsaved(*unsaved));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sumweave

int main(int argc, char* argv[]) { return sumweave::Main({argv + 1, argv + argc}); }
