#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "support/temporary_folder.h"

namespace sumweave {

// The number in the environment variable `name`, for the length of a long run, or else `fallback`.
std::uint64_t NumberSetting(const char* name, std::uint64_t fallback);

// For long runs that look only for errors: collects them.
LogSink CollectErrors(std::vector<std::string>& errors);

// The fixture of the tests that play the whole game by touch, in English, from noon on Tuesday 10 March 2026,
// universal time. A NAME is the end of a node's path, such as "m_CloseBtn" or "SettingDialog/m_CloseBtn".
//
// A step that can't be taken ends the test, and says where it stood and what was on screen. The test also
// fails on any label that overflows, and on any warning or error that it has not collected with TakeProblems.
class Journey : public testing::Test {
 public:
  using Caller = std::source_location;
  // In virtual seconds, how long any step waits for what it needs.
  static constexpr double kPatience = 20;

  Journey();
  ~Journey() override;

  // Puts `values` into the save, over what is there. Only while the app isn't running.
  void WriteSave(const PreferenceMap& values);
  PreferenceMap ReadSave();

  void Launch(Caller caller = Caller::current());
  // Ends the app as closing the window does.
  void Close();
  // Ends the app without notice.
  void Kill();
  // Closes the app if it is running, lets `secondsAway` pass and launches it again.
  void Relaunch(double secondsAway = 0, Caller caller = Caller::current());

  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                 Caller caller = Caller::current());
  SeenNode WaitFor(std::string_view name, Caller caller = Caller::current());
  void WaitForScene(std::string_view scene, Caller caller = Caller::current());
  // `path` is the end of a popup's resource path.
  void WaitForPopup(std::string_view path, Caller caller = Caller::current());
  void WaitForNoPopup(Caller caller = Caller::current());

  // Waits until such a node is tappable and has come to rest, then taps the first.
  void Tap(std::string_view name, Caller caller = Caller::current());
  // Presses at `from`, moves to `to` over some frames, and releases.
  void Drag(Vec2 from, Vec2 to);
  // Watches the simulated video that has just been asked for until it pays, and closes it.
  void WatchVideo(Caller caller = Caller::current());

  std::vector<SeenNode> FindAll(std::string_view name) const;
  bool Sees(std::string_view name) const { return !FindAll(name).empty(); }
  bool CanTap(std::string_view name) const { return driver->FindTappable(name).has_value(); }
  bool HasPopup(std::string_view path) const;
  // Waits for such a node, and returns the text of the first label on it or inside it.
  std::string Text(std::string_view name, Caller caller = Caller::current());
  // Of every label on screen.
  std::vector<std::string> Texts() const;

  // Writes `name`.png into the folder that SUMWEAVE_SHOTS names. When that isn't set, it only draws.
  void Shot(std::string_view name);
  // The warnings and errors logged since the last call.
  std::vector<std::string> TakeProblems() { return std::exchange(m_Problems, {}); }

  TemporaryFolder dataDir;
  DriverOptions options;           // for the next launch
  std::unique_ptr<Driver> driver;  // null while the app isn't running

 protected:
  // Ends the test as failed.
  [[noreturn]] void Abandon(const std::string& why, Caller caller);

 private:
  void CheckLabels();

  std::vector<std::string> m_Problems;
  std::set<std::string> m_OverflowingLabels;
};

}  // namespace sumweave
