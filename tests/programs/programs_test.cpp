/*
 * Starts the real programs through the shell and judges them by exit status, standard output and
 * standard error. Run is the way in for the tests: it puts the input in a file, builds one shell
 * line and reads back what the program wrote. Drive builds on Run for sumweave-drive and parses
 * its output as one JSON answer per line. Launches in one test share the temporary folder, so a
 * later launch finds the files that an earlier one left there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/system/sqlite_storage.h"
#include "support/temporary_folder.h"

namespace sumweave {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Runs the two programs as a user would, in an empty folder and with no display.
class ProgramsTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string errors;
  };

  Outcome Run(std::string_view command, std::string_view input = "") {
    // The stream is a temporary, so the input is flushed and closed before the shell opens it.
    // That `in` is a regular file also matters to the launch below that asks for a data folder
    // inside it.
    std::ofstream(folder.Path() / "in") << input;
    // The variables are unset before the command, so a command can still set SDL_VIDEODRIVER for
    // itself. Putting ProgramFolder first in PATH makes a bare `sumweave` find that folder's
    // program. The redirections bind to the last part of a chain joined by &&, so a test that
    // wants the output of several steps has to group them.
    const std::string line = fmt::format(
        "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export PATH='{}':\"$PATH\" LANGUAGE=en "
        "&& {} <in >out 2>err",
        folder.Path().string(), ProgramFolder().string(), command);
    // std::system gives a wait status, not an exit code: a program that exits with 2 gives 512 on
    // Linux, from which WEXITSTATUS takes the 2.
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), *ReadFile(folder.Path() / "out"), *ReadFile(folder.Path() / "err")};
  }

  // Fixed time and seed make two runs comparable. A line that is not JSON makes json::parse throw,
  // which fails the test. The status is checked with EXPECT because ASSERT can't be used in a
  // function that returns a value.
  std::vector<json> Drive(std::string_view commands, std::string_view dataDir = "data") {
    const Outcome outcome = Run(
        fmt::format("sumweave-drive --data-dir {} --now 2026-03-10T12:00:00 --seed=5", dataDir), commands);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<json> answers;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }

  TemporaryFolder folder;
};

TEST_F(ProgramsTest, AMistakenCommandLineGetsTheUsage) {
  // Among these are an unknown option, a stray argument, a missing value, a width of 0, a value
  // for a plain switch and a day that February doesn't have.
  for (const char* command :
       {"sumweave --fast", "sumweave extra", "sumweave --size", "sumweave --size 0x960",
        "sumweave --offline=no", "sumweave-drive", "sumweave-drive --data-dir d --seed x",
        "sumweave-drive --data-dir d --now 2026-02-30T12:00:00"}) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, 2) << command;
    EXPECT_THAT(outcome.errors, HasSubstr("Usage: ")) << command;
  }
  // Help that was asked for goes to standard output, while the usage after a mistake goes to
  // standard error.
  EXPECT_THAT(Run("sumweave --help").output, HasSubstr("--data-dir"));
  EXPECT_THAT(Run("sumweave --version").output, testing::MatchesRegex("sumweave [0-9.]+\n"));
}

TEST_F(ProgramsTest, WhatKeepsTheGameFromStartingIsToldInOneLine) {
  // The clue is a regular expression for part of the message. `in` is a file, so no folder can be
  // made in it; flock holds a lock on `held` while the game runs; the copied program has no assets
  // beside it. Where timeout is used, a game that did start would end with status 124 instead of
  // 1.
  const std::pair<const char*, const char*> cases[] = {
      {"sumweave --data-dir data", "display"},
      {"SDL_VIDEODRIVER= timeout 20 sumweave --offline --data-dir data", "display"},
      {"SDL_VIDEODRIVER=dummy sumweave --offline --data-dir in/data", "cannot save"},
      {"mkdir held && SDL_VIDEODRIVER=dummy flock held sumweave --offline --data-dir held", "already using"},
      {"ln -s nowhere gone && SDL_VIDEODRIVER=dummy sumweave --offline --data-dir gone/sumweave",
       "gone is a link to nowhere, which does not exist"},
      {"cp \"$(command -v sumweave)\" . && SDL_VIDEODRIVER=dummy ./sumweave --offline --data-dir data",
       "assets"},
  };
  for (const auto& [command, clue] : cases) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, 1) << command;
    // The pattern must match the whole error text and lets no newline in before the last, so a
    // second line fails the test.
    EXPECT_THAT(outcome.errors, testing::MatchesRegex(fmt::format("sumweave: [^\n]*{}[^\n]*\n", clue)));
  }
  EXPECT_FALSE(exists(folder.Path() / "data"));
}

// A level file is damaged when a line of it is no level, its last line is cut short, or it has fewer levels
// than the game draws from.
TEST_F(ProgramsTest, AMissingOrDamagedLevelFileIsToldInOneLine) {
  constexpr char kRelax[] = "assets/AssetBundles/common/gamelevel/mainlevel/levelconfig20001.txt";
  constexpr char kExpert[] = "assets/AssetBundles/common/gamelevel/mainlevel/levelconfig20002.txt";
  const struct {
    std::string damage;
    const char* file;
    const char* clue;
  } cases[] = {
      {fmt::format("sed -i '17s/_/#/' {}", kRelax), kRelax, "damaged: [^\n]* has no level in line 17"},
      // Cut just after an equals sign; a cut between two equations leaves a smaller level, which is whole.
      {fmt::format("truncate -s $(($(head -c 100000 {0} | grep -bo = | tail -n 1 | cut -d: -f1) + 1)) {0}",
                   kExpert),
       kExpert, "damaged: [^\n]* is cut short in line [0-9]+"},
      {fmt::format("sed -i '1,700d' {}", kRelax), kRelax,
       "damaged: [^\n]* has 299 levels, and the game needs 400"},
      {fmt::format("rm {}", kRelax), kRelax, "missing: there is no [^\n]*"},
  };
  for (const auto& [damage, file, clue] : cases) {
    // Each round works on a new copy, and cp -L follows links so that the damage never reaches the
    // real assets. The parentheses send the errors of the whole group to `err`.
    const Outcome outcome =
        Run(fmt::format("rm -rf game && mkdir game && (cd game && cp \"$(command -v sumweave)\" . && "
                        "cp -rL \"$(dirname \"$(command -v sumweave)\")/assets\" . && {} && "
                        "SDL_VIDEODRIVER=dummy timeout 20 ./sumweave --offline --data-dir data)",
                        damage));
    EXPECT_EQ(outcome.status, 1) << damage;
    EXPECT_THAT(outcome.errors,
                testing::MatchesRegex(fmt::format("sumweave: the game's assets are ({})\n", clue)))
        << damage;
    EXPECT_THAT(outcome.errors, HasSubstr(file)) << damage;
  }
}

// The dummy display is 1024x768.
TEST_F(ProgramsTest, AWindowLargerThanTheDesktopIsFittedToItInOneLine) {
  // The shape is kept: 3000x1000 is scaled by 1024/3000, which gives a height of 341.33, cut to
  // 341. A size that fits prints nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"8192x8192", "A window of 8192x8192 would not fit on the desktop of 1024x768, so it is 706x706\n"},
      {"3000x1000", "A window of 3000x1000 would not fit on the desktop of 1024x768, so it is 1024x341\n"},
      {"1000x700", ""},
  };
  for (const auto& [size, line] : cases) {
    // The status isn't compared, since timeout returns its own when it has to end the game.
    const Outcome outcome =
        Run(fmt::format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s TERM 2 sumweave --offline "
                        "--data-dir data --size {}",
                        size));
    EXPECT_EQ(outcome.errors, line) << size;
  }
}

// With no session bus, the D-Bus library would start one for the X display, to outlive the game. It writes
// where it is under $HOME, and the babysitter of xvfb-run ends it with the display.
TEST_F(ProgramsTest, WithoutASessionBusTheGameLeavesNothingRunning) {
  if (!std::filesystem::exists("/usr/bin/dbus-launch") || std::system("command -v xvfb-run >/dev/null") != 0)
    GTEST_SKIP() << "needs xvfb-run and dbus-launch";
  // HOME is the test's folder, so a bus that was started leaves its file there. The loop sources
  // each such file to learn the process number, prints it and ends that process; empty output
  // therefore means that no bus was left. The test for a file covers a pattern that matched
  // nothing and stays as it is.
  const Outcome outcome =
      Run("env -u DBUS_SESSION_BUS_ADDRESS HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" SDL_AUDIODRIVER=dummy "
          "xvfb-run --auto-servernum sh -c 'timeout -s TERM 3 sumweave --offline --data-dir data; "
          "for bus in .dbus/session-bus/*; do [ -f \"$bus\" ] && . \"$bus\" && echo \"left "
          "$DBUS_SESSION_BUS_PID\" && "
          "kill $DBUS_SESSION_BUS_PID; done; true'");
  EXPECT_EQ(outcome.output, "") << outcome.errors;
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineUntilQuit) {
  // Each command is paired with whether it is accepted. A trailing carriage return is tolerated, a
  // blank line still gets an answer, and a file name may contain spaces. The answer to the byte
  // 0xFF must itself be valid JSON, or Drive would throw.
  const std::pair<std::string, bool> script[] = {
      {"wait 0.2", true},     {"wait -1", false},
      {"wait", false},        {"down 10 20.5", true},
      {"move 30", false},     {"move 30 40", true},
      {"up", true},           {"up 3", false},
      {"tap 5 5\r", true},    {"tap NoSuchBtn", false},
      {"type a b", true},     {"key enter", true},
      {"key tab", false},     {"pause", true},
      {"clock -3600", true},  {"resume", true},
      {"network off", true},  {"network", false},
      {"\xFF", false},        {"", false},
      {"shot a b.png", true}, {"shot no/where.png", false},
      {"quit", true},
  };
  std::string commands;
  for (const auto& [command, isGood] : script) commands += command + "\n";
  const std::vector<json> answers = Drive(commands + "dump\n");

  // The `dump` after `quit` gets no answer, so the counts are equal. This is an ASSERT because the
  // loop uses the same index for both lists.
  ASSERT_EQ(answers.size(), std::size(script));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].at("ok"), script[i].second) << script[i].first;
    EXPECT_NE(answers[i].contains("error"), script[i].second) << script[i].first;
  }
  EXPECT_THAT(ReadFile(folder.Path() / "a b.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramsTest, TheDriverShowsTheSameGameForTheSameSeedAndTapsByName) {
  constexpr char kScript[] = "wait 5\ndump\ntap m_AcceptBtn\nwait 0.1\ndump\n";
  const std::vector<json> answers = Drive(kScript);
  ASSERT_EQ(answers.size(), 5u);
  const json& dump = answers[1];
  EXPECT_EQ(dump.at("scene"), "Load");
  EXPECT_THAT(dump.at("popups").get<std::vector<std::string>>(), testing::ElementsAre(HasSubstr("Privacy")));
  EXPECT_TRUE(std::ranges::any_of(dump.at("nodes"), [](const json& node) {
    return node.value("text", "") == "100%" && node.at("rect").size() == 4 && node.at("tappable") == false;
  }));
  EXPECT_EQ(answers[4].at("popups"), json::array());
  // The second run needs a folder of its own, because the first has already stored its progress in
  // `data`.
  EXPECT_TRUE(Drive(kScript, "other") == answers);
}

TEST_F(ProgramsTest, ADamagedSaveIsReportedAndTheGameStarts) {
  const Outcome outcome =
      Run("mkdir data && echo 'not a database at all' >data/prefs.db && sumweave-drive --data-dir data",
          "wait 1\ndump\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.errors, HasSubstr("prefs.db.damaged"));
  EXPECT_THAT(outcome.output, HasSubstr("could not be read"));
}

// The shell's limit on the size of a file stands in for a disk that fills up while the game runs.
TEST_F(ProgramsTest, AQuitThatCannotSaveSaysWhatWaitsForTheNextLaunchAndExitsWithOne) {
  const std::filesystem::path data = folder.Path() / "data";
  const PreferenceMap player{{"nuvo_privacy_policy_shown", std::int64_t{1}},
                             {"HasGuided", "1"},
                             {"CurrentLevel1", "20001_31,20002_1"}};
  // A change holds the address of its value, so `player` must outlive the commit, and the loop
  // must go by reference.
  std::vector<PreferenceChange> changes;
  for (const auto& [key, value] : player) changes.push_back({key, &value});
  ASSERT_EQ(SqliteStorage::Open(data).value->Commit(changes), std::nullopt);

  // In blocks of 512 bytes: the first commits fit, those of the level don't.
  const Outcome full = Run("ulimit -f 400 && sumweave-drive --data-dir data --now 2026-03-10T12:00:00",
                           "wait 6\ntap m_RelaxModeBtn\nwait 3\nsolve\nwait 4\nquit\n");
  EXPECT_EQ(full.status, 1);
  EXPECT_THAT(full.errors, HasSubstr("progress could not be saved"));
  EXPECT_THAT(full.errors, HasSubstr("CurrentLevel1"));
  EXPECT_THAT(full.errors, HasSubstr("prefs.db.pending for the next launch"));

  // The limit ended with the shell of the first Run, so this launch can write. It has to take in
  // the pending file and remove it, after which the solved level 31 shows as 32.
  const Outcome next = Run("sumweave-drive --data-dir data --now 2026-03-10T12:05:00", "wait 1\nquit\n");
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.db.pending"));
  EXPECT_EQ(SqliteStorage::Open(data).value->Load().at("CurrentLevel1"), PreferenceValue("20001_32,20002_1"));
}

}  // namespace
}  // namespace sumweave
