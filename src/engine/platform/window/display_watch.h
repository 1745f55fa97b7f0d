#pragma once

#include <chrono>
#include <memory>

struct SDL_Window;

namespace sumweave {

// The connection to the X display that SDL opened for a window, watched without SDL's help. Each time SDL
// looks for events it reads the display's socket several times over; this looks at what Xlib holds already
// and asks the system whether the socket has more, which is all there is to know when nothing happens.
class DisplayWatch {
 public:
  // None unless the window is on an X display.
  static std::unique_ptr<DisplayWatch> Of(SDL_Window* window);

  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  // Whether Xlib has read events from the display that SDL has not taken yet. Calls nothing: only SDL's
  // thread reads the display, so what Xlib holds cannot change while the game looks or sleeps.
  bool HasQueued() const;
  // Sleeps until the display sends something, a signal comes or `timeout` has passed; false if it passed.
  // A timeout of none, or less, only looks.
  bool Await(std::chrono::nanoseconds timeout) const;

 private:
  DisplayWatch(void* display, int socket) : m_Display(display), m_Socket(socket) {}

  void* m_Display;
  int m_Socket;
};

}  // namespace sumweave
