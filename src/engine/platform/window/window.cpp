#include "engine/platform/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/render/sdl_surface.h"
#include "engine/platform/system/environment.h"

namespace sumweave {
namespace {

constexpr Vec2Int kPortrait{9, 16};
constexpr Vec2Int kUsualSize = kPortrait * 60;
constexpr Vec2Int kSmallestSize = kPortrait * 10;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kUsualRefreshRate = 60;
constexpr SDL_Color kLetterbox{0x1A, 0x14, 0x10};

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

// SDL asks D-Bus for the session bus, for input methods and the screensaver. Where no bus is running, the
// library would start one for the X display, and that daemon would outlive the game. So unless a bus is named
// or waits at its usual place, D-Bus is pointed at that place, where it finds nothing and starts nothing.
void KeepDBusFromStartingABus() {
  if (!EnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").empty()) return;
  const std::string_view runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
  const std::filesystem::path bus =
      std::filesystem::path(runtime.empty() ? fmt::format("/run/user/{}", getuid()) : runtime) / "bus";
  if (std::error_code error; std::filesystem::exists(bus, error)) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", fmt::format("unix:path={}", bus.string()).c_str(), 1);
}

bool StartVideo() {
  // Left to itself, SDL would settle for a driver that shows nothing. A choice in the environment overrides
  // this, but an empty one is no choice: SDL would take it as leave to try every driver, and the game would
  // run on none of the player's displays, unseen.
  const bool isChosen = !EnvironmentVariable("SDL_VIDEODRIVER").empty();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          EnvironmentVariable("WAYLAND_DISPLAY").empty() ? "x11" : "wayland,x11",
                          isChosen ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL turns these into a request to quit, but only if they are not being ignored, as in a background job.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  KeepDBusFromStartingABus();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

  // X takes pixels through shared memory, so there is no call to load a GPU driver just to show them.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return true;
}

Vec2Int SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
  const int scale =
      std::min(desktop.w / kPortrait.x, static_cast<int>(desktop.h * kShareOfDesktop) / kPortrait.y);
  return std::max(kPortrait * scale, kSmallestSize);
}

// A size asked for that is larger than the desktop shrinks into the room of the default size, keeping its
// shape.
Vec2Int FitToDesktop(Vec2Int size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h))
    return size;
  const float room = std::min(static_cast<float>(desktop.w) / static_cast<float>(size.x),
                              static_cast<float>(desktop.h) * kShareOfDesktop / static_cast<float>(size.y));
  if (room >= 1) return size;
  const Vec2Int fitted{std::max(static_cast<int>(static_cast<float>(size.x) * room), 1),
                       std::max(static_cast<int>(static_cast<float>(size.y) * room), 1)};
  LogInfo("A window of {}x{} would not fit on the desktop of {}x{}, so it is {}x{}", size.x, size.y,
          desktop.w, desktop.h, fitted.x, fitted.y);
  return fitted;
}

}  // namespace

Opened<Window> Window::Open(const std::string& title, std::optional<Vec2Int> size) {
  SDL_Window* window = nullptr;
  if (StartVideo()) {
    size = size ? FitToDesktop(*size) : SizeForDesktop();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window) return {.error = fmt::format("cannot open a window on any display ({})", SDL_GetError())};
  return {std::make_unique<Window>(window, *size)};
}

Window::Window(SDL_Window* window, Vec2Int shape) : m_Window(window), m_Shape(shape) { SDL_StopTextInput(); }

Window::~Window() {
  SDL_FreeSurface(m_Source);
  SDL_DestroyWindow(m_Window);
  SDL_Quit();
}

Vec2Int Window::PixelSize() const {
  Vec2Int size;
  SDL_GetWindowSizeInPixels(m_Window, &size.x, &size.y);
  return size;
}

PixelRect Window::Viewport() const {
  const Vec2Int room = PixelSize();
  const float scale = std::min(ToVec2(room).x / m_Shape.x, ToVec2(room).y / m_Shape.y);
  const Vec2Int fitted = ToPixel(ToVec2(m_Shape) * scale);
  const Vec2Int size{std::max(fitted.x, 1), std::max(fitted.y, 1)};
  return PixelRect::At({(room.x - size.x) / 2, (room.y - size.y) / 2}, size);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool isKnown =
      SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode) == 0 && mode.refresh_rate > 0;
  return isKnown ? mode.refresh_rate : kUsualRefreshRate;
}

Affine Window::CanvasToDesktop(Vec2 canvasSize) const {
  int height = 0;
  SDL_GetWindowSize(m_Window, nullptr, &height);
  const float pointsPerPixel = static_cast<float>(height) / std::max(PixelSize().y, 1);
  const PixelRect viewport = Viewport();
  const Vec2 size = ToVec2(viewport.Size()) * pointsPerPixel;
  return {{size.x / canvasSize.x, 0},
          {0, -size.y / canvasSize.y},
          ToVec2(viewport.Corner()) * pointsPerPixel + size / 2};
}

Vec2 Window::ToCanvas(Vec2Int point, Vec2 canvasSize) const {
  return CanvasToDesktop(canvasSize).Inverse().value_or(Affine{}).Point(ToVec2(point));
}

std::optional<Window::Canvas> Window::PaintableCanvas() {
  SDL_Surface* screen = SDL_GetWindowSurface(m_Window);
  // A pixel of the frame is 0xAARRGGBB, and the alpha of an opaque one does no harm.
  const bool isLikeAFrame = screen && screen->pixels && !SDL_MUSTLOCK(screen) &&
                            screen->pitch % sizeof(Pixel) == 0 &&
                            (screen->format->format == SDL_PIXELFORMAT_XRGB8888 ||
                             screen->format->format == SDL_PIXELFORMAT_ARGB8888);
  const PixelRect viewport = Viewport();
  if (!isLikeAFrame || viewport.Intersection(PixelRect::At({}, {screen->w, screen->h})) != viewport) {
    m_Surface = {};
    return std::nullopt;
  }
  const Surface surface{screen, screen->pixels, screen->w, screen->h, screen->pitch};
  const bool isNew = std::exchange(m_Surface, surface) != surface;
  if (isNew) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kLetterbox.r, kLetterbox.g, kLetterbox.b));
    m_IsIntact = false;
  }
  const int pitch = screen->pitch / static_cast<int>(sizeof(Pixel));
  Pixel* first =
      static_cast<Pixel*>(screen->pixels) + static_cast<std::ptrdiff_t>(viewport.top) * pitch + viewport.left;
  return Canvas{PixelView(first, viewport.Size(), pitch), isNew};
}

void Window::Present(std::span<const PixelRect> changed) {
  if (m_IsIntact && changed.empty()) return;
  if (!std::exchange(m_IsIntact, true)) {
    SDL_UpdateWindowSurface(m_Window);
    return;
  }
  const Vec2Int corner = Viewport().Corner();
  m_Copied.clear();
  for (const PixelRect& area : changed) m_Copied.push_back(ToSdl(area.Moved(corner)));
  SDL_UpdateWindowSurfaceRects(m_Window, m_Copied.data(), static_cast<int>(m_Copied.size()));
}

void Window::Present(const Bitmap& frame, std::span<const PixelRect> changed) {
  m_Surface = {};
  if (m_IsIntact && changed.empty()) return;
  SDL_Surface* screen = SDL_GetWindowSurface(m_Window);
  if (!screen) return;
  SDL_Surface* source = SourceOf(frame);
  if (!source) return;
  const Vec2Int corner = Viewport().Corner();
  const auto copy = [&](const PixelRect& area) {
    const SDL_Rect from = ToSdl(area);
    SDL_Rect to = ToSdl(area.Moved(corner));
    SDL_BlitSurface(source, &from, screen, &to);
    return to;
  };

  if (!std::exchange(m_IsIntact, true)) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kLetterbox.r, kLetterbox.g, kLetterbox.b));
    copy(frame.Bounds());
    SDL_UpdateWindowSurface(m_Window);
    return;
  }
  m_Copied.clear();
  for (const PixelRect& area : changed) m_Copied.push_back(copy(area));
  SDL_UpdateWindowSurfaceRects(m_Window, m_Copied.data(), static_cast<int>(m_Copied.size()));
}

SDL_Surface* Window::SourceOf(const Bitmap& frame) {
  const bool isSame = m_Source && m_Source->pixels == frame.Row(0) && m_Source->w == frame.Size().x &&
                      m_Source->h == frame.Size().y;
  if (!isSame) {
    SDL_FreeSurface(m_Source);
    m_Source = AsSurface(frame).release();
  }
  return m_Source;
}

void Window::SetTextField(const std::optional<Rect>& field, Vec2 canvasSize) {
  if (std::exchange(m_TextField, field) == field) return;
  if (!field) return SDL_StopTextInput();
  const SDL_Rect place = ToSdl(PixelRect::Nearest(CanvasToDesktop(canvasSize).Bounds(*field)));
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::SetIcon(const Bitmap& icon) {
  SDL_SetWindowIcon(m_Window, AsSurface(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

}  // namespace sumweave
