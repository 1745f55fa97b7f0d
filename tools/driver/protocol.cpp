/*
 * Text protocol of the driver: one command line in, one line of JSON out. Execute splits a line
 * into name and argument, looks the name up in kCommands and runs its handler. A handler returns
 * JSON, or nothing when the argument has the wrong form, and Execute turns that into an error that
 * quotes the expected form from the table. Quitting takes two steps: the handler only makes the
 * request, and ServeCommands carries it out.
 */
#include "driver/protocol.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "common/number_text.h"
#include "driver/driver.h"
#include "driver/solver.h"

namespace sumweave {
namespace {

using Json = nlohmann::ordered_json;

// Positions are narrowed to float, which still holds whole pixels exactly at this size.
constexpr double kFarthestPixel = 1e6;
// 366 days. A wait is run frame by frame, 60 to the second, while a clock jump costs no frames and
// may therefore go much further.
constexpr double kLongestWait = 366 * 86400.0;
constexpr double kLongestJump = 100 * kLongestWait;

Json Done() { return {{"ok", true}}; }
Json Failed(std::string why) { return {{"ok", false}, {"error", std::move(why)}}; }

// The first word, and what follows the space after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  const std::size_t space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

std::optional<double> ParseWithin(std::string_view text, double least, double most) {
  const std::optional<double> number = ParseDouble(text);
  // NaN fails both comparisons and infinity fails one, so neither gets through.
  return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<Vec2> ParsePosition(std::string_view text) {
  const auto [first, second] = SplitWord(text);
  const std::optional<double> x = ParseWithin(first, -kFarthestPixel, kFarthestPixel);
  const std::optional<double> y = ParseWithin(second, -kFarthestPixel, kFarthestPixel);
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

Json Describe(const SeenNode& seen) {
  // Width and height come from the rounded edges, so they agree with the left and top given beside
  // them.
  const PixelRect rect = PixelRect::Nearest(seen.rect);
  Json json = {{"path", seen.path},
               {"rect", {rect.left, rect.top, rect.Width(), rect.Height()}},
               {"tappable", seen.isTappable}};
  // These two keys are present only when they apply; a reader has to take a missing `overflow` as
  // false.
  if (seen.text) json["text"] = *seen.text;
  if (seen.overflows) json["overflow"] = true;
  return json;
}

// Each command answers nothing when its argument is not of the right form.
using Answer = std::optional<Json>;

Answer Wait(Driver& driver, std::string_view argument) {
  const std::optional<double> seconds = ParseWithin(argument, 0, kLongestWait);
  if (!seconds) return std::nullopt;
  driver.Wait(*seconds);
  return Done();
}

// The Driver method is a template argument, so each instance is a plain function that fits into
// the command table.
template <void (Driver::*Touch)(Vec2)>
Answer TouchAt(Driver& driver, std::string_view argument) {
  const std::optional<Vec2> position = ParsePosition(argument);
  if (!position) return std::nullopt;
  (driver.*Touch)(*position);
  return Done();
}

Answer Up(Driver& driver, std::string_view) {
  driver.Up();
  return Done();
}

Answer Tap(Driver& driver, std::string_view argument) {
  // Numbers win over names: anything that reads as two coordinates is tapped as a position and
  // never looked up.
  if (ParsePosition(argument)) return TouchAt<&Driver::Tap>(driver, argument);
  const std::optional<SeenNode> target = driver.FindTappable(argument);
  if (!target) return Failed(fmt::format("no tappable node's path ends in {}", argument));
  driver.Tap(target->rect.Center());
  return Done();
}

Answer Type(Driver& driver, std::string_view argument) {
  driver.Type(std::string(argument));
  return Done();
}

Answer PressKey(Driver& driver, std::string_view argument) {
  if (argument != "backspace" && argument != "enter") return std::nullopt;
  driver.PressKey(argument == "enter" ? Key::Enter : Key::Backspace);
  return Done();
}

template <bool Paused>
Answer SetPaused(Driver& driver, std::string_view) {
  driver.SetPaused(Paused);
  return Done();
}

Answer JumpClock(Driver& driver, std::string_view argument) {
  const std::optional<double> seconds = ParseWithin(argument, -kLongestJump, kLongestJump);
  if (!seconds) return std::nullopt;
  driver.JumpClock(*seconds);
  return Done();
}

Answer Network(Driver& driver, std::string_view argument) {
  if (argument != "on" && argument != "off") return std::nullopt;
  driver.SetOnline(argument == "on");
  return Done();
}

Answer Solve(Driver& driver, std::string_view) {
  const std::optional<std::string> obstacle = SolveLevel(driver);
  return obstacle ? Failed(*obstacle) : Done();
}

Answer Mistake(Driver& driver, std::string_view) {
  const std::optional<std::string> obstacle = MakeMistake(driver);
  return obstacle ? Failed(*obstacle) : Done();
}

Answer Dump(Driver& driver, std::string_view) {
  Json answer = Done();
  answer["scene"] = driver.Scene();
  answer["popups"] = driver.Popups();
  answer["links"] = driver.Links();
  // The reference points into the answer, whose ordered storage may move when a key is added. That
  // is why `nodes` is the last key.
  Json& nodes = answer["nodes"] = Json::array();
  for (const SeenNode& seen : driver.Nodes()) nodes.push_back(Describe(seen));
  return answer;
}

Answer Shot(Driver& driver, std::string_view argument) {
  return driver.Shot(argument) ? Done() : Failed(fmt::format("cannot write {}", argument));
}

Answer Quit(Driver&, std::string_view) {
  // Only asks. The app has to keep running until ServeCommands sees the request.
  Engine::Get().RequestQuit();
  return Done();
}

// A row of the command table. `argument` is also the rule that Execute checks: when it is empty
// the command takes nothing, otherwise it needs something.
struct Command {
  std::string_view name;
  std::string_view argument;  // as a mistaken caller is told of it; empty when there is none
  Answer (*run)(Driver&, std::string_view argument);
  bool keepsSpaces = false;
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", Wait},
    {"down", "X Y", TouchAt<&Driver::Down>},
    {"move", "X Y", TouchAt<&Driver::Move>},
    {"up", "", Up},
    {"tap", "X Y, or a NAME", Tap},
    {"type", "TEXT", Type, true},
    {"key", "backspace or enter", PressKey},
    {"pause", "", SetPaused<true>},
    {"resume", "", SetPaused<false>},
    {"clock", "SECONDS", JumpClock},
    {"network", "on or off", Network},
    {"solve", "", Solve},
    {"mistake", "", Mistake},
    {"dump", "", Dump},
    {"shot", "a FILE", Shot},
    {"quit", "", Quit},
};

Json Execute(Driver& driver, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // A blank line has no first character to find, and `min` then removes the whole of it. It ends
  // up as an unknown command with an empty name, so it gets an answer too.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  const auto [name, rest] = SplitWord(line);
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) return Failed(fmt::format("unknown command \"{}\"", name));

  // Only `type` keeps its spaces: `type  hi` with two spaces types a space and then hi. Elsewhere
  // they are trimmed at both ends, though a file name may still have some inside.
  const std::string_view argument = command->keepsSpaces ? rest : Trim(rest);
  // The handler runs only if an argument is present exactly when the table asks for one. So `up 5`
  // is answered with `up takes nothing`, and a bare `wait` with `wait takes SECONDS`.
  const Answer answer =
      argument.empty() == command->argument.empty() ? command->run(driver, argument) : std::nullopt;
  return answer ? *answer
                : Failed(fmt::format("{} takes {}", name,
                                     command->argument.empty() ? "nothing" : command->argument));
}

// -1 keeps the JSON on one line, as the protocol requires. Bytes that aren't valid UTF-8 are
// replaced, where the default would throw.
std::string Print(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Runs a single command without a stream. A `quit` given here is only requested; ending the app is
// left to the caller.
std::string AnswerCommand(Driver& driver, std::string_view line) { return Print(Execute(driver, line)); }

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
  for (std::string line; std::getline(input, line);) {
    const Json answer = Execute(driver, line);
    // Whoever reads the answer to `quit` may look at the save at once.
    const bool isLast = Engine::Get().IsQuitRequested();
    if (isLast) driver.Quit();
    // endl also flushes, without which a caller waiting for this answer before its next command
    // could wait forever.
    output << Print(answer) << std::endl;
    if (isLast) return;
  }
  // Input that ends without `quit` closes the app in the same way, so both ways out go through
  // Driver::Quit.
  driver.Quit();
}

}  // namespace sumweave
