#pragma once

#include <chrono>
#include <memory>

struct SDL_Window;

namespace sumweave {

// The connection to the X display that SDL opened for a window, watched without SDL's help. Each time SDL
// looks for events it reads the display's socket several times over; this asks Xlib what it holds already and
// the system whether the socket has more, which is all there is to know when nothing happens.
class DisplayWatch {
 public:
  // None unless the window is on an X display and the X library that SDL uses has all that is needed.
  static std::unique_ptr<DisplayWatch> Of(SDL_Window* window);

  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  // Whether Xlib has read events from the display that SDL has not taken yet. Asks the system nothing.
  bool HasQueued() const;
  // Sleeps until the display sends something, a signal comes or `timeout` has passed; false if it passed.
  // A timeout of none, or less, only looks.
  bool Await(std::chrono::nanoseconds timeout) const;

 private:
  using EventsQueued = int(void* display, int mode);
  DisplayWatch(void* library, void* display, int socket, EventsQueued* eventsQueued)
      : m_Library(library), m_Display(display), m_Socket(socket), m_EventsQueued(eventsQueued) {}

  void* m_Library;
  void* m_Display;
  int m_Socket;
  EventsQueued* m_EventsQueued;
};

}  // namespace sumweave
