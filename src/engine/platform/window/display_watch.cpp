#include "engine/platform/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <string_view>

namespace sumweave {

std::unique_ptr<DisplayWatch> DisplayWatch::Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetCurrentVideoDriver() != std::string_view("x11") || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return nullptr;
  // Xlib's own macros read the connection's fields, so the game calls nothing of the library that SDL loaded.
  const int socket = ConnectionNumber(info.info.x11.display);
  if (socket < 0) return nullptr;
  return std::unique_ptr<DisplayWatch>(new DisplayWatch(info.info.x11.display, socket));
}

// The queue's length, read as it stands: asking Xlib would take its lock, through code and data that have
// gone cold in a sleep.
bool DisplayWatch::HasQueued() const { return QLength(static_cast<Display*>(m_Display)) > 0; }

bool DisplayWatch::Await(std::chrono::nanoseconds timeout) const {
  using namespace std::chrono;
  const nanoseconds wait = std::max(timeout, nanoseconds::zero());
  const timespec span{.tv_sec = duration_cast<seconds>(wait).count(), .tv_nsec = (wait % seconds(1)).count()};
  pollfd socket{.fd = m_Socket, .events = POLLIN, .revents = 0};
  // An error, as a signal that cut the sleep short, is news as much as the display's: SDL hears of both.
  return ppoll(&socket, 1, &span, nullptr) != 0;
}

}  // namespace sumweave
