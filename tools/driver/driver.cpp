/*
 * Runs the app without a window and moves it on one frame at a time. Input is queued and then
 * handled by the frame that Step runs straight after, so its effects can be read as soon as the
 * call returns. Callers speak in window pixels and the stage in canvas units, and CanvasToWindow
 * is the one conversion between them, inverted for input. Drawing is separate from stepping.
 */
#include "driver/driver.h"

#include "app/window_run.h"
#include "common/enum_util.h"
#include "engine/core/node.h"
#include "engine/core/stage.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/system/environment.h"
#include "engine/ui/inspection.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"

namespace sumweave {
namespace {

// Starts from the facts of the machine it runs on. The version and size are always replaced, the
// language only when one is given.
VirtualDevice MakeDevice(const DriverOptions& options) {
  VirtualDevice device;
  device.facts = ReadDeviceFacts();
  device.facts.appVersion = options.appVersion;
  device.facts.screenSize = options.size;
  if (options.language) device.facts.language = *options.language;
  return device;
}

}  // namespace

Opened<Driver> Driver::Launch(const DriverOptions& options) {
  Opened<Installation> installation = Installation::Open(options.dataDir);
  if (!installation.value) return {.error = installation.error};
  return {std::make_unique<Driver>(std::move(installation.value), options)};
}

Driver::Driver(std::unique_ptr<Installation> installation, const DriverOptions& options)
    : m_Installation(std::move(installation)),
      m_Clock(options.now),
      m_Device(MakeDevice(options)),
      m_App(*m_Installation, {m_Clock, m_Device, m_Network, m_Audio, options.seed, options.log}) {
  // The first frame takes no time and goes straight to the engine, so the clock stays at its
  // starting time and no listener is called.
  m_App.GetEngine().Step(0);
}

void Driver::Step(double seconds) {
  // The clock goes first, so that the frame already sees the time it ends at.
  m_Clock.Advance(seconds);
  m_App.GetEngine().Step(seconds);
  if (m_OnFrame) m_OnFrame();
}

void Driver::Wait(double seconds) {
  constexpr double kRoundingError = 1e-3;
  // Runs whole frames and rounds up: 0.28 seconds is 16.8 frames and takes 17 steps. The tolerance
  // keeps a tiny remainder of the division from costing an extra frame. Zero seconds runs none.
  for (double frames = seconds / kFrame; frames > kRoundingError; --frames) Step();
}

void Driver::Down(Vec2 position) {
  Input::Get().FeedDown(ToCanvas(position));
  Step();
}

void Driver::Move(Vec2 position) {
  Input::Get().FeedMove(ToCanvas(position));
  Step();
}

void Driver::Up() {
  Input::Get().FeedUp();
  Step();
}

void Driver::Tap(Vec2 position) {
  Down(position);
  Up();
}

void Driver::Scroll(Vec2 position, float notches) {
  Input::Get().FeedWheel(ToCanvas(position), notches);
  Step();
}

void Driver::Type(std::string text) {
  Input::Get().FeedText(std::move(text));
  Step();
}

void Driver::PressKey(Key key) {
  Input::Get().FeedKey(key);
  Step();
}

void Driver::SetPaused(bool paused) {
  Engine& engine = m_App.GetEngine();
  // Focus is lost before the pause and regained after it ends, so the app never has focus while
  // minimised.
  if (paused) engine.SetFocused(false);
  engine.SetPaused(PauseReason::Minimised, paused);
  if (!paused) engine.SetFocused(true);
}

void Driver::JumpClock(double seconds) {
  using namespace std::chrono;
  if (seconds >= 0) return m_Clock.Advance(seconds);
  // Moves the clock alone and runs no frame; the app meets the new time at the next Step.
  m_Clock.SetNow(m_Clock.Now() + round<microseconds>(duration<double>(seconds)));
}

std::string Driver::Scene() const {
  return std::string(EnumName(SceneController::Instance().CurrentScene()));
}

std::vector<std::string> Driver::Popups() const {
  return UIManager::CheckInstance() ? UIManager::Instance().OpenPaths() : std::vector<std::string>();
}

std::vector<SeenNode> Driver::Nodes() const {
  const Affine toWindow = CanvasToWindow();
  std::vector<SeenNode> nodes;
  for (NodeReport& report : InspectStage()) {
    nodes.push_back({report.node, report.node->Path(), toWindow.Bounds(report.bounds), report.isTappable,
                     std::move(report.text), report.overflows});
  }
  return nodes;
}

std::optional<SeenNode> Driver::FindTappable(std::string_view name) const {
  for (SeenNode& seen : Nodes()) {
    // Compares the end of the path, so `Play` fits both `Menu/Play` and `Menu/QuickPlay`. Of
    // several matches the one drawn first wins; give more of the path to tell them apart.
    if (seen.isTappable && seen.path.ends_with(name)) return std::move(seen);
  }
  return std::nullopt;
}

Vec2 Driver::CenterOf(const Node& node) const {
  return (CanvasToWindow() * node.LocalToCanvas()).Point(node.LocalRect().Center());
}

void Driver::WarmUp() {
  for (const auto& job : LargeSpriteWarmUps(m_App)) {
    // A frame after each job spreads the work out instead of doing it all within one.
    job();
    Step();
  }
}

const Bitmap& Driver::Draw() {
  // Neither the clock nor the engine moves here, so drawing twice in a row shows the same moment.
  const DrawListEdits edits = BuildDrawList(m_DrawList);
  m_App.GetRenderer().Render(m_DrawList, edits);
  return m_App.GetRenderer().Frame();
}

bool Driver::Shot(const std::filesystem::path& file) { return SavePng(Draw(), file); }

Affine Driver::CanvasToWindow() const {
  // The canvas has its origin in the middle and y pointing up, the window its origin at the top
  // left and y pointing down. At 540x960 with 2 units to a pixel, canvas (100, 200) becomes (270 +
  // 50, 480 - 100) = (320, 380).
  const float scale = 1 / TheStage().UnitsPerPixel();
  return {{scale, 0}, {0, -scale}, ToVec2(m_Device.facts.screenSize) / 2};
}

}  // namespace sumweave
