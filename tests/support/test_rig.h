#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

namespace sumweave {

// A running engine on fakes, with the shipped assets, an empty data folder of its own, and a manual clock
// that starts at noon on Tuesday 10 March 2026, universal time.
class TestRig {
  TemporaryFolder m_Folder;

 public:
  static constexpr double kFrame = 1.0 / 60;

  TestRig();
  virtual ~TestRig();

  // Ends the app as closing the window does. The clock and what was saved stay.
  void Close();
  // Ends the app without notice, losing whatever the last frame had not committed.
  void Kill();
  void Launch();
  // Closes, lets `secondsAway` pass and launches again.
  void Relaunch(double secondsAway = 0);

  // Runs one frame, as long as `seconds`.
  void Step(double seconds = kFrame);
  // Runs frames of `frame` seconds until `seconds` have passed.
  void Wait(double seconds, double frame = kFrame);

  // The warnings and errors logged since the last call.
  std::vector<std::string> TakeProblems() { return std::exchange(m_Problems, {}); }

  ManualClock clock;
  FakeDevice device;
  MemoryStorage storage;
  FakeHttp http;
  FakeAudio audio;
  FakeFonts fonts;
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  std::vector<std::string> logLines;  // of every level
  std::optional<Engine> engine;

 private:
  std::vector<std::string> m_Problems;
};

}  // namespace sumweave
