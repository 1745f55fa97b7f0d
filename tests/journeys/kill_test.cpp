#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "common/number_text.h"
#include "driver/protocol.h"
#include "engine/core/random.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/system/sqlite_storage.h"
#include "journeys/play_journey.h"

extern char** environ;

namespace sumweave {
namespace {

using namespace std::chrono;

// How many kills a run makes, and from which seed, unless SUMWEAVE_KILLS and SUMWEAVE_KILL_SEED say
// otherwise.
constexpr std::uint64_t kKills = 12;
constexpr std::uint64_t kKillSeed = 20260310;
constexpr int kLongestPlay = 40;
// In real microseconds, the longest that a command runs before the kill.
constexpr int kLongestReprieve = 40'000;

// The driver as a program of its own, which reads commands and can be killed at any moment.
class DriverProcess {
 public:
  DriverProcess(const std::filesystem::path& dataDir, const DriverOptions& options) {
    const std::string program = (ProgramFolder() / "sumweave-drive").string();
    const std::string now = fmt::format("{:%FT%T}", sys_seconds(options.now->time_since_epoch()));
    std::vector<std::string> arguments = {
        program, "--data-dir", dataDir.string(), "--seed",          std::to_string(options.seed),
        "--now", now,          "--app-version",  options.appVersion};
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    m_Input = input[1];
    m_Output = fdopen(output[0], "r");
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;
  ~DriverProcess() {
    Kill();
    std::fclose(m_Output);
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (write(m_Input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) m_IsAlive = false;
  }
  // False when the program has gone.
  bool Answered() {
    char* line = nullptr;
    size_t size = 0;
    const bool isRead = getline(&line, &size, m_Output) > 0;
    free(line);
    return isRead;
  }
  // True when it was still running, as it should be.
  bool Kill() {
    if (m_Pid == 0) return false;
    kill(m_Pid, SIGKILL);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_Pid = 0;
    close(m_Input);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t m_Pid = 0;
  int m_Input = -1;
  FILE* m_Output = nullptr;
  bool m_IsAlive = true;
};

// Kills the driver, as a program of its own, at random moments of random play, and each time checks that the
// save holds exactly what a frame of the same play, replayed in this process, had saved: the last frame
// before the kill or one of the command under way. Since that play is the same from the same seed, nothing
// that had been saved is lost, no reward is paid twice, and no frame's changes are kept in part. Each next
// launch starts from what the kill left.
class KillJourney : public PlayJourney {
 protected:
  using States = std::vector<PreferenceMap>;

  KillJourney() : random(NumberSetting("SUMWEAVE_KILL_SEED", kKillSeed)) {
    setenv("LANGUAGE", "en", 1);
    options.language.reset();
    options.log = CollectErrors(errors);
    for (const char* folder : {"start", "replay", "killed"})
      std::filesystem::create_directories(dataDir.Path() / folder);
  }

  std::filesystem::path Folder(const char* name) const { return dataDir.Path() / name; }

  void Refill(const char* to, const char* from) {
    std::filesystem::remove_all(Folder(to));
    std::filesystem::copy(Folder(from), Folder(to), std::filesystem::copy_options::recursive);
  }

  // One action of a player who touches what can be touched, as lines of the driver.
  std::vector<std::string> Choose() {
    std::vector<SeenNode> tappable = driver->Nodes();
    std::erase_if(tappable, [](const SeenNode& seen) { return !seen.isTappable; });
    const auto at = [](Vec2 point) { return fmt::format("{:.1f} {:.1f}", point.x, point.y); };
    const int roll = random.Range(0, 100);
    if (roll < 8) return {"solve"};
    if (roll < 12) return {"pause", fmt::format("wait {}", random.Range(0, 3)), "resume"};
    if (roll < 15) return {fmt::format("clock {}", random.Pick(std::array{600, 3 * 3600, 86400, -3600}))};
    if (roll < 35 || tappable.empty()) return {fmt::format("wait {:.2f}", random.Range(0.0f, 2.0f))};
    const Vec2 from = random.Pick(tappable).rect.Center();
    if (roll < 85) return {"tap " + at(from)};
    const Vec2 to = random.Pick(tappable).rect.Center();
    return {"down " + at(from), "move " + at(Lerp(from, to, 0.5f)), "move " + at(to), "up"};
  }

  Random random;
  std::vector<std::string> errors;
};

TEST_F(KillJourney, AKilledGameKeepsEveryFinishedFrameAndNothingMore) {
  const std::uint64_t kills = NumberSetting("SUMWEAVE_KILLS", kKills);
  options.dataDir = Folder("start");
  WriteProgress(random.Range(0, 40));
  int statesSeen = 0;
  for (std::uint64_t kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    options.seed = random.Next();
    // The play, in this process: the lines sent and the states saved by each, the launch's first.
    Refill("replay", "start");
    options.dataDir = Folder("replay");
    std::vector<std::string> lines;
    std::vector<States> saved(1);
    const PreferenceMap before = [&] {
      const Opened<SqliteStorage> storage = SqliteStorage::Open(options.dataDir);
      return storage.value->Load();
    }();
    saved[0] = {before};
    const std::uint64_t seed = options.seed;
    const auto now = options.now;
    Launch();
    options.seed = seed;
    driver->OnFrame([&] { saved.back().push_back(ReadSave()); });
    saved[0].push_back(ReadSave());
    const int length = random.Range(1, kLongestPlay);
    while (static_cast<int>(lines.size()) < length) {
      for (std::string& line : Choose()) {
        saved.emplace_back();
        AnswerCommand(*driver, line);
        // Pausing and resuming save outside of any frame.
        saved.back().push_back(ReadSave());
        lines.push_back(std::move(line));
      }
    }
    Kill();
    options.now = now;
    ASSERT_THAT(errors, testing::IsEmpty());

    // The same play in a program of its own, killed while the line after `answered` runs.
    Refill("killed", "start");
    const int answered = random.Range(-1, static_cast<int>(lines.size()));
    {
      DriverProcess process(Folder("killed"), options);
      for (int line = 0; line <= answered; ++line) {
        process.Send(lines[line]);
        ASSERT_TRUE(process.Answered()) << "the driver ended at " << lines[line];
      }
      if (answered + 1 < static_cast<int>(lines.size())) process.Send(lines[answered + 1]);
      std::this_thread::sleep_for(microseconds(random.Range(0, kLongestReprieve)));
      ASSERT_TRUE(process.Kill());
    }

    const PreferenceMap left = [&] {
      const Opened<SqliteStorage> storage = SqliteStorage::Open(Folder("killed"));
      EXPECT_FALSE(storage.value->DamagedFile());
      return storage.value->Load();
    }();
    // The last state of the last line answered, or any of the line under way. Before the first answer, the
    // launch may not have finished its frame either.
    std::vector<PreferenceMap> allowed = saved[answered + 1];
    if (answered >= 0) allowed.erase(allowed.begin(), allowed.end() - 1);
    if (answered + 2 < static_cast<int>(saved.size()))
      allowed.insert(allowed.end(), saved[answered + 2].begin(), saved[answered + 2].end());
    const bool isAllowed = std::ranges::find(allowed, left) != allowed.end();
    ASSERT_TRUE(isAllowed) << "killed after " << answered + 1 << " of " << fmt::format("{}", lines);
    statesSeen += static_cast<int>(allowed.size());

    // The next launch starts from what was left.
    Refill("start", "killed");
    *options.now += hours(random.Range(0, 30));
  }
  std::cout << fmt::format("{} kills, {} saved states that they could have left\n", kills, statesSeen);
}

}  // namespace
}  // namespace sumweave
