#include <fmt/ranges.h>

#include <deque>

#include "common/number_text.h"
#include "driver/solver.h"
#include "engine/core/random.h"
#include "engine/platform/system/environment.h"
#include "journeys/journey.h"
#include "services/local/local_services.h"
#include "support/damages.h"

namespace sumweave {
namespace {

// How many actions a run takes, and from which seed, unless SUMWEAVE_RANDOM_ACTIONS and SUMWEAVE_RANDOM_SEED
// say otherwise.
constexpr std::uint64_t kActions = 1000;
constexpr std::uint64_t kRandomSeed = 20260310;
// In virtual seconds, how long the game may show nothing that takes a touch, unless SUMWEAVE_DEAD_END_SECONDS
// says otherwise. The longest quiet stretch that the game means to have, about 13 s, is a battle's entry: the
// matchmaking dialog with its longest search, the page turn and the count-down before the board takes
// touches.
constexpr std::uint64_t kDeadEndSeconds = 15;
constexpr double kDeadEndPoll = 0.1;

// Plays from a fresh install by touching whatever can be touched, in whatever state the game is: in the
// middle of a page turn, under an ad, with services that fail, a clock that jumps either way, and relaunches.
// It fails on a crash, on an error in the log, and on a dead end. Run under the sanitizers, it also fails on
// a leak.
class RandomPlay : public Journey {
 protected:
  enum class Action { Tap, DoubleTap, Drag, TapAnywhere, Wait, Solve, Pause, Clock, Fail, Type, Relaunch };
  static constexpr std::string_view kActionNames[] = {"tap",  "double tap", "drag",    "tap anywhere",
                                                      "wait", "solve",      "pause",   "clock",
                                                      "fail", "type",       "relaunch"};
  // How many of the last actions a failure tells of.
  static constexpr size_t kToldActions = 12;
  // How often each is chosen, out of their sum.
  static constexpr std::pair<Action, int> kWeights[] = {
      {Action::Tap, 40},  {Action::DoubleTap, 8}, {Action::Drag, 14},    {Action::TapAnywhere, 5},
      {Action::Wait, 16}, {Action::Solve, 5},     {Action::Pause, 3},    {Action::Clock, 3},
      {Action::Fail, 3},  {Action::Type, 1},      {Action::Relaunch, 2},
  };

  RandomPlay() : random(NumberSetting("SUMWEAVE_RANDOM_SEED", kRandomSeed)) {
    options.seed = random.Next();
    options.log = CollectErrors(errors);
  }

  Action Choose() {
    int total = 0;
    for (const auto& [action, weight] : kWeights) total += weight;
    int drawn = random.Range(0, total);
    for (const auto& [action, weight] : kWeights) {
      if ((drawn -= weight) < 0) return action;
    }
    return Action::Wait;
  }

  std::vector<SeenNode> Tappable() const {
    std::vector<SeenNode> nodes = driver->Nodes();
    std::erase_if(nodes, [](const SeenNode& seen) { return !seen.isTappable; });
    return nodes;
  }

  Vec2 Anywhere() {
    const Vec2Int size = options.size;
    return {random.Range(0.0f, static_cast<float>(size.x)), random.Range(0.0f, static_cast<float>(size.y))};
  }

  // A short pause, often shorter than an animation.
  double Moment() { return random.Pick(std::array{0.0, 1 / 60.0, 0.1, 0.3, 0.7, 1.5, 4.0}); }

  void Take(Action action) {
    const std::vector<SeenNode> tappable = Tappable();
    const auto target = [&]() -> std::optional<Vec2> {
      if (tappable.empty()) return std::nullopt;
      return random.Pick(tappable).rect.Center();
    };
    switch (action) {
      case Action::Tap:
        if (const auto at = target()) driver->Tap(*at);
        break;
      case Action::DoubleTap:
        if (const auto at = target()) {
          driver->Tap(*at);
          driver->Tap(*at);
        }
        break;
      case Action::Drag:
        if (const auto from = target()) {
          const Vec2 to = random.Value() < 0.5f ? target().value_or(Anywhere()) : Anywhere();
          driver->Down(*from);
          const int frames = random.Range(1, 12);
          for (int frame = 1; frame <= frames; ++frame)
            driver->Move(Lerp(*from, to, static_cast<float>(frame) / frames));
          if (random.Value() < 0.2f) driver->Wait(Moment());
          driver->Up();
        }
        break;
      case Action::TapAnywhere: driver->Tap(Anywhere()); break;
      case Action::Wait: driver->Wait(Moment()); break;
      case Action::Solve:
        // It may well find no level on screen.
        if (FindBoard()) SolveLevel(*driver);
        break;
      case Action::Pause:
        driver->SetPaused(true);
        driver->Wait(Moment());
        if (random.Value() < 0.3f) driver->JumpClock(random.Range(1, 3 * 3600));
        driver->SetPaused(false);
        break;
      case Action::Clock: {
        constexpr int kLongestJump = 3 * 86400;
        const int seconds = random.Pick(std::array{60, 3600, 6 * 3600, 86400, kLongestJump});
        driver->JumpClock(random.Value() < 0.25f ? -seconds : random.Range(1, seconds));
        break;
      }
      case Action::Fail: ScriptFailures(); break;
      case Action::Type:
        driver->Type(random.Pick(std::array{"a", "Zoë", "数字", "12345678901234567890", " "}));
        break;
      case Action::Relaunch:
        if (random.Value() < 0.5f) Kill();
        Relaunch(random.Pick(std::array{0.0, 60.0, 3600.0, 86400.0, 8 * 86400.0}));
        break;
    }
  }

  // Makes the coming calls of one of the stand-ins fail, in one of the ways that they can.
  void ScriptFailures() {
    LocalServices* services = TheRegistry().Find<LocalServices>();
    if (!services) return;
    const int count = random.Range(1, 4);
    switch (random.Range(0, 6)) {
      case 0:
        services->store.script.failedStarts = count;
        services->store.script.declinedPayments = count;
        break;
      case 1: services->store.script.failedRestores = count; break;
      case 2:
        services->remoteConfig.script.failedFetches = count;
        services->remoteConfig.script.failedActivations = count;
        break;
      case 3:
        services->consent.script.failedUpdates = count;
        services->consent.script.failedForms = count;
        break;
      case 4: {
        using Network = LocalAdNetwork;
        const auto load = random.Pick(std::array{Network::LoadFault::NoFill, Network::LoadFault::Silence});
        services->ads.network.script.load = [load, left = count](const std::string&) mutable {
          return left-- > 0 ? load : Network::LoadFault::None;
        };
        break;
      }
      default: {
        using Network = LocalAdNetwork;
        const auto fault =
            random.Pick(std::array{Network::ShowFault::Silence, Network::ShowFault::DisplayFailure,
                                   Network::ShowFault::LateClose, Network::ShowFault::LostClose});
        services->ads.network.script.show = [fault, left = count]() mutable {
          return left-- > 0 ? fault : Network::ShowFault::None;
        };
        break;
      }
    }
  }

  // Something must take a touch again within a little while.
  void CheckForDeadEnd() {
    double waited = 0;
    for (; Tappable().empty(); waited += kDeadEndPoll) {
      if (waited >= static_cast<double>(deadEndSeconds))
        Fail(fmt::format("Nothing could be touched for {} s{}", deadEndSeconds,
                         Engine::Get().IsPaused() ? ", and the app is paused" : ""));
      driver->Wait(kDeadEndPoll);
    }
    longestWait = std::max(longestWait, waited);
  }

  // What happened lately, for the message of a failure.
  void Remember(std::uint64_t index, Action action) {
    recent.push_back(fmt::format("{}: {} in {} {}", index, kActionNames[static_cast<int>(action)],
                                 driver->Scene(), driver->Popups()));
    if (recent.size() > kToldActions) recent.pop_front();
  }

  [[noreturn]] void Fail(const std::string& why) {
    Abandon(fmt::format("{}\n  lately:\n    {}", why, fmt::join(recent, "\n    ")), Caller::current());
  }

  Random random;
  std::vector<std::string> errors;
  std::deque<std::string> recent;
  const std::uint64_t deadEndSeconds = NumberSetting("SUMWEAVE_DEAD_END_SECONDS", kDeadEndSeconds);
  // In virtual seconds, the longest that nothing could be touched after an action.
  double longestWait = 0;
};

TEST_F(RandomPlay, NeverCrashesLogsAnErrorOrLeavesNothingToTouch) {
  const std::uint64_t actions = NumberSetting("SUMWEAVE_RANDOM_ACTIONS", kActions);
  std::map<std::string, int> scenes;
  Launch();
  for (std::uint64_t index = 0; index < actions; ++index) {
    const Action action = Choose();
    Remember(index, action);
    Take(action);
    CheckForDeadEnd();
    ++scenes[driver->Scene()];
    if (!errors.empty()) Fail(fmt::format("An error was logged: {}", fmt::join(errors, "; ")));
  }
  // Otherwise the play never left the start, and proved little.
  EXPECT_GE(scenes.size(), 3u) << fmt::format("{}", scenes);
  std::cout << fmt::format(
      "{} actions, actions in each scene: {}; nothing to touch for {:.1f} s at the longest\n", actions,
      scenes, longestWait);
}

// Each key of a save that random play made, damaged in one way after another: the game starts on it and plays
// on, with no error and no dead end. By default a spread of keys gets one way each; SUMWEAVE_DAMAGED_KEYS and
// SUMWEAVE_DAMAGES_PER_KEY (up to 6) take more.
TEST_F(RandomPlay, TheGamePlaysOnWhicheverKeyOfARichSaveIsDamaged) {
  constexpr int kRichPlay = 600;
  constexpr int kPlayOnDamage = 20;
  const std::uint64_t ways = std::min<std::uint64_t>(NumberSetting("SUMWEAVE_DAMAGES_PER_KEY", 1), 6);
  const std::uint64_t keys = std::max<std::uint64_t>(NumberSetting("SUMWEAVE_DAMAGED_KEYS", 16), 1);
  Launch();
  for (int action = 0; action < kRichPlay; ++action) {
    Take(Choose());
    CheckForDeadEnd();
  }
  Close();
  const PreferenceMap healthy = ReadSave();
  std::size_t damage = 0, index = 0, damagedKeys = 0;
  const std::size_t step = std::max<std::size_t>(healthy.size() / keys, 1);
  for (const auto& [key, value] : healthy) {
    if (index++ % step != 0) continue;
    ++damagedKeys;
    for (std::uint64_t way = 0; way < ways; ++way) {
      const auto damaged = Damages::kAll[damage++ % Damages::kAll.size()];
      SCOPED_TRACE(
          fmt::format("{} = {}", key,
                      std::visit([](const auto& held) { return fmt::format("{}", held); }, damaged(value))));
      for (const auto& file : std::filesystem::directory_iterator(options.dataDir))
        std::filesystem::remove_all(file);
      PreferenceMap save = healthy;
      save[key] = damaged(value);
      WriteSave(save);
      Launch();
      for (int action = 0; action < kPlayOnDamage; ++action) {
        const Action chosen = Choose();
        if (chosen != Action::Relaunch) Take(chosen);
        CheckForDeadEnd();
      }
      Kill();
      ASSERT_THAT(errors, testing::IsEmpty());
    }
  }
  std::cout << fmt::format("{} of {} keys damaged {} ways each\n", damagedKeys, healthy.size(), ways);
}

}  // namespace
}  // namespace sumweave
