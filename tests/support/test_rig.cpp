/*
 * Starts, steps and ends an engine that runs on the rig's fakes. Launch and Kill create and
 * destroy only the engine; the clock, the storage and the other fakes stay in the rig, so a
 * relaunched engine finds what was saved.
 */
#include "support/test_rig.h"

#include <cmath>

#include "engine/ui/stage_walk.h"

namespace sumweave {
namespace {

using namespace std::chrono;

// The build puts a link to the assets beside the programs.
std::filesystem::path FindAssets() {
  // Resolved from the running program, so tests work from any current folder.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace

TestRig::TestRig()
    : clock(sys_days(2026y / March / 10) + 12h), assetsDir(FindAssets()), dataDir(m_Folder.Path()) {
  Launch();
}

TestRig::~TestRig() { Kill(); }

void TestRig::Close() {
  engine->Quit();
  Kill();
}

void TestRig::Kill() {
  // Pending callbacks may refer to the engine's objects, so they go before it does.
  http.pending.clear();
  engine.reset();
}

void TestRig::Launch() {
  const auto log = [this](LogLevel level, std::string_view line) {
    logLines.emplace_back(line);
    if (level != LogLevel::Info) m_Problems.emplace_back(line);
  };
  // Each launch takes the next seed, so a relaunch doesn't repeat the random numbers of the run
  // before.
  engine.emplace(Host{clock, device, storage, http, audio, fonts, assetsDir, dataDir, seed++, log});
  CheckStageWalks(true);
  CheckDrawLists(true);
}

void TestRig::Relaunch(double secondsAway) {
  Close();
  clock.Advance(secondsAway);
  Launch();
}

void TestRig::Step(double seconds) {
  // The clock moves first, so the frame already sees its new time.
  clock.Advance(seconds);
  engine->Step(seconds);
}

void TestRig::Wait(double seconds, double frame) {
  // Rounds up to whole frames: 1 second in frames of 0.3 takes 4. The small subtraction keeps a
  // rounding error from adding a frame, as when 2 / 0.05 comes out just above 40.
  for (long frames = std::lround(std::ceil(seconds / frame - 1e-3)); frames > 0; --frames) Step(frame);
}

}  // namespace sumweave
