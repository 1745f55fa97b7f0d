/*
 * Plays the app through a Driver, turning node names into touches and letting virtual time pass
 * between them. Launch builds the driver from `options`, and Kill carries the clock back into
 * `options`, so that a later launch goes on from there. The steps that wait for something go
 * through WaitUntil, which ends the test by way of Abandon when its patience runs out. Overflowing
 * labels and logged problems only pile up meanwhile, and the destructor fails the test on them.
 */
#include "journeys/journey.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "common/number_text.h"
#include "engine/core/node.h"
#include "engine/platform/system/environment.h"
#include "engine/ui/stage_walk.h"
#include "services/local/ads/local_ad_network.h"

namespace sumweave {
namespace {

using namespace std::chrono;

constexpr double kPollSeconds = 0.05;
constexpr int kDragFrames = 8;
// A simulated video pays once it has played this long.
constexpr double kVideoTime = LocalAdNetwork::kVideoSeconds + 1;
// A node that moves fewer pixels than this in a frame is at rest, even if it breathes.
constexpr float kRestingSpeed = 1;

}  // namespace

// The sink keeps a reference, so `errors` must outlive whatever logs through it.
LogSink CollectErrors(std::vector<std::string>& errors) {
  return [&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  };
}

std::uint64_t NumberSetting(const char* name, std::uint64_t fallback) {
  return ParseUInt64(EnvironmentVariable(name)).value_or(fallback);
}

Journey::Journey() {
  // In UTC, the local noon set below is noon in universal time too, whatever zone the machine is
  // in.
  setenv("TZ", "UTC", 1);
  options.dataDir = dataDir.Path();
  options.now = local_days(2026y / March / 10) + 12h;
  options.appVersion = "1.0.0";
  options.language = "en";
  options.log = [this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) m_Problems.emplace_back(line);
  };
}

Journey::~Journey() {
  // The app goes first, so that what it logs while it is torn down is still counted below.
  Kill();
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  EXPECT_THAT(m_OverflowingLabels, testing::IsEmpty());
}

void Journey::WriteSave(const PreferenceMap& values) {
  const Opened<SqliteStorage> storage = SqliteStorage::Open(options.dataDir);
  if (!storage.value) Abandon(storage.error, Caller::current());
  std::vector<PreferenceChange> changes;
  // Each change points at the value inside `values`, which the reference binding makes possible; a
  // copy would be gone before Commit reads it.
  for (const auto& [key, value] : values) changes.push_back({key, &value});
  EXPECT_EQ(storage.value->Commit(changes), std::nullopt);
}

PreferenceMap Journey::ReadSave() {
  if (driver) return Engine::Get().GetHost().storage.Load();
  const Opened<SqliteStorage> storage = SqliteStorage::Open(options.dataDir);
  if (!storage.value) Abandon(storage.error, Caller::current());
  return storage.value->Load();
}

void Journey::Launch(Caller caller) {
  Opened<Driver> launched = Driver::Launch(options);
  if (!launched.value) Abandon(launched.error, caller);
  driver = std::move(launched.value);
  CheckStageWalks(true);
  CheckDrawLists(true);
  // The next launch gets another seed. A test that must replay the same play has to set the seed
  // back.
  ++options.seed;
}

void Journey::Close() {
  if (driver) driver->Quit();
  Kill();
}

void Journey::Kill() {
  if (!driver) return;
  // Rounds up, so that the next launch never starts before the moment this one reached: 12:00:03.2
  // becomes 12:00:04.
  const sys_seconds now = ceil<seconds>(driver->GetClock().TrueNow());
  options.now = local_seconds((now + driver->GetClock().UtcOffset(now)).time_since_epoch());
  driver.reset();
}

void Journey::Relaunch(double secondsAway, Caller caller) {
  // Must come before the time is added, because closing a running app overwrites `options.now`.
  Close();
  *options.now += round<seconds>(duration<double>(secondsAway));
  Launch(caller);
}

void Journey::Wait(double seconds) {
  driver->Wait(seconds);
  CheckLabels();
}

// Checks the condition before any time passes, so one that already holds costs no wait. Labels are
// looked at only once it holds, not at each poll.
void Journey::WaitUntil(const std::function<bool()>& condition, std::string_view what, Caller caller) {
  for (double waited = 0; !condition(); waited += kPollSeconds) {
    if (waited > kPatience) Abandon(fmt::format("Waited in vain for {}", what), caller);
    driver->Wait(kPollSeconds);
  }
  CheckLabels();
}

SeenNode Journey::WaitFor(std::string_view name, Caller caller) {
  WaitUntil([&] { return Sees(name); }, name, caller);
  // No time has passed since the condition held, so there is a first node to take.
  return FindAll(name).front();
}

void Journey::WaitForScene(std::string_view scene, Caller caller) {
  WaitUntil([&] { return driver->Scene() == scene; }, fmt::format("the scene {}", scene), caller);
}

void Journey::WaitForPopup(std::string_view path, Caller caller) {
  WaitUntil([&] { return HasPopup(path); }, fmt::format("the popup {}", path), caller);
}

void Journey::WaitForNoPopup(Caller caller) {
  WaitUntil([&] { return driver->Popups().empty(); }, "the popups to close", caller);
}

void Journey::Tap(std::string_view name, Caller caller) {
  std::optional<SeenNode> target;
  // Ready means found in two successive frames with its centre less than a pixel apart. The step
  // in between advances the game by itself, on top of the polling. `target` is left at the later
  // position, which is where the tap lands.
  const auto isReady = [&] {
    const std::optional<SeenNode> before = driver->FindTappable(name);
    if (!before) return false;
    driver->Step();
    target = driver->FindTappable(name);
    return target && Distance(target->rect.Center(), before->rect.Center()) < kRestingSpeed;
  };
  WaitUntil(isReady, fmt::format("a tappable {}", name), caller);
  driver->Tap(target->rect.Center());
}

void Journey::Drag(Vec2 from, Vec2 to) {
  driver->Down(from);
  // Starts at 1 because the press already stands at `from`: frame 4 of 8 is halfway, and frame 8
  // is exactly `to`, so the release happens there.
  for (int frame = 1; frame <= kDragFrames; ++frame)
    driver->Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  driver->Up();
}

void Journey::WatchVideo(Caller caller) {
  WaitFor("AdClose", caller);
  Wait(kVideoTime);
  Tap("AdClose", caller);
}

std::vector<SeenNode> Journey::FindAll(std::string_view name) const {
  std::vector<SeenNode> nodes = driver->Nodes();
  std::erase_if(nodes, [&](const SeenNode& seen) { return !seen.path.ends_with(name); });
  return nodes;
}

bool Journey::HasPopup(std::string_view path) const {
  return std::ranges::any_of(driver->Popups(),
                             [&](const std::string& popup) { return popup.ends_with(path); });
}

std::string Journey::Text(std::string_view name, Caller caller) {
  const SeenNode holder = WaitFor(name, caller);
  for (const SeenNode& seen : driver->Nodes()) {
    if (seen.text && seen.node->IsInside(*holder.node)) return *seen.text;
  }
  Abandon(fmt::format("There is no label in {}", holder.path), caller);
}

std::vector<std::string> Journey::Texts() const {
  std::vector<std::string> texts;
  for (const SeenNode& seen : driver->Nodes()) {
    if (seen.text) texts.push_back(*seen.text);
  }
  return texts;
}

void Journey::Shot(std::string_view name) {
  CheckLabels();
  // Draws even when no picture is wanted, so a test does the same work with or without the folder.
  driver->Draw();
  const std::filesystem::path folder = EnvironmentVariable("SUMWEAVE_SHOTS");
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(driver->Shot(folder / fmt::format("{}.png", name)));
}

void Journey::Abandon(const std::string& why, Caller caller) {
  std::string report = why;
  // Without a driver, as after a failed launch, there is no screen to describe and only `why` is
  // reported.
  if (driver) {
    // A set lists a name once, in order, however many nodes share it.
    std::set<std::string> tappable;
    for (const SeenNode& seen : driver->Nodes()) {
      if (seen.isTappable) tappable.insert(seen.node->Name());
    }
    report += fmt::format("\n  scene: {}\n  popups: {}\n  tappable: {}\n  texts: {}", driver->Scene(),
                          driver->Popups(), fmt::join(tappable, " "), fmt::join(Texts(), " | "));
    Shot("abandoned");
  }
  const auto line = static_cast<int>(caller.line());
  ADD_FAILURE_AT(caller.file_name(), line) << report;
  // GoogleTest takes this exception to mean a failure that has been reported, and goes on to the next test.
  throw testing::AssertionException(
      {testing::TestPartResult::kFatalFailure, caller.file_name(), line, why.c_str()});
}

void Journey::CheckLabels() {
  for (const SeenNode& seen : driver->Nodes()) {
    // The same label is met again at many checks, and the set reports it once for each text it
    // overflowed with.
    if (seen.overflows) m_OverflowingLabels.insert(fmt::format("{}: {}", seen.path, seen.text.value_or("")));
  }
}

}  // namespace sumweave
