#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/installation.h"
#include "app/version.h"
#include "driver/virtual_host.h"
#include "engine/ui/input.h"

namespace sumweave {

struct DriverOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  std::optional<VirtualClock::LocalTime> now;  // absent for the real time
  Vec2Int size{540, 960};
  std::string appVersion = AppVersion();
  std::optional<std::string> language;  // absent for the locale's
  LogSink log;
};

// A node as the player sees it.
struct SeenNode {
  Handle<Node> node;
  std::string path;
  Rect rect;  // `min` is the top left
  bool isTappable = false;
  std::optional<std::string> text;
  bool overflows = false;
};

// The whole app with no window, on a virtual clock. Positions are window pixels from the top left.
// Destroying it ends the app without notice, as if it had been killed.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Returns after the first frame.
  static Opened<Driver> Launch(const DriverOptions& options);
  Driver(std::unique_ptr<Installation> installation, const DriverOptions& options);

  void Step() { Step(kFrame); }
  // A frame of another length, as the game's window runs them.
  void Step(double seconds);
  void Wait(double seconds);
  // How long the app would sleep now, as Engine::IdleSeconds says.
  double IdleSeconds() { return m_App.GetEngine().IdleSeconds(); }

  // Each goes through the real hit test and takes a frame; a tap is a press and a release.
  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Tap(Vec2 position);
  void Scroll(Vec2 position, float notches);
  void Type(std::string text);
  void PressKey(Key key);

  // Sends the app to the background, or brings it back.
  void SetPaused(bool paused);
  // The device's clock and real time jump ahead. A negative number sets the device's clock back, and no more.
  void JumpClock(double seconds);
  void SetOnline(bool isOnline) { m_Device.isOnline = isOnline; }
  // Pauses and ends the app, as closing the window does.
  void Quit() { m_App.GetEngine().Quit(); }

  std::string Scene() const;
  // The resource paths of the open popups, newest first.
  std::vector<std::string> Popups() const;
  const std::vector<std::string>& Links() const { return m_Device.links; }
  // Every visible node, in drawing order.
  std::vector<SeenNode> Nodes() const;
  // The first tappable node whose path ends in `name`.
  std::optional<SeenNode> FindTappable(std::string_view name) const;
  // The centre of any node, seen or not.
  Vec2 CenterOf(const Node& node) const;
  const VirtualClock& GetClock() const { return m_Clock; }
  // Called at the end of every frame after the first, once the frame's changes are saved.
  void OnFrame(std::function<void()> listener) { m_OnFrame = std::move(listener); }

  // Prepares what the game's window prepares behind the loading bar, as the window would.
  void WarmUp();

  // Draws the screen as it is now.
  const Bitmap& Draw();
  const Renderer& GetRenderer() { return m_App.GetRenderer(); }
  // Writes a PNG of the screen. False when the file can't be written.
  bool Shot(const std::filesystem::path& file);

 private:
  Affine CanvasToWindow() const;
  Vec2 ToCanvas(Vec2 position) const { return CanvasToWindow().Inverse()->Point(position); }

  std::unique_ptr<Installation> m_Installation;
  VirtualClock m_Clock;
  VirtualDevice m_Device;
  VirtualNetwork m_Network{m_Clock, m_Device};
  SilentAudio m_Audio;
  App m_App;
  DrawList m_DrawList;
  std::function<void()> m_OnFrame;
};

}  // namespace sumweave
