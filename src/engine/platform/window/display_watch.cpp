#include "engine/platform/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include <string_view>

namespace sumweave {

std::unique_ptr<DisplayWatch> DisplayWatch::Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetCurrentVideoDriver() != std::string_view("x11") || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return nullptr;
  // Only the library that SDL has loaded already: the game brings no X library of its own.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return nullptr;
  const auto eventsQueued = reinterpret_cast<EventsQueued*>(dlsym(library, "XEventsQueued"));
  const auto connectionNumber = reinterpret_cast<int (*)(void*)>(dlsym(library, "XConnectionNumber"));
  const int socket = connectionNumber ? connectionNumber(info.info.x11.display) : -1;
  if (!eventsQueued || socket < 0) {
    dlclose(library);
    return nullptr;
  }
  return std::unique_ptr<DisplayWatch>(
      new DisplayWatch(library, info.info.x11.display, socket, eventsQueued));
}

DisplayWatch::~DisplayWatch() { dlclose(m_Library); }

bool DisplayWatch::HasQueued() const { return m_EventsQueued(m_Display, QueuedAlready) > 0; }

bool DisplayWatch::Await(std::chrono::nanoseconds timeout) const {
  using namespace std::chrono;
  const nanoseconds wait = std::max(timeout, nanoseconds::zero());
  const timespec span{.tv_sec = duration_cast<seconds>(wait).count(), .tv_nsec = (wait % seconds(1)).count()};
  pollfd socket{.fd = m_Socket, .events = POLLIN, .revents = 0};
  // An error, as a signal that cut the sleep short, is news as much as the display's: SDL hears of both.
  return ppoll(&socket, 1, &span, nullptr) != 0;
}

}  // namespace sumweave
