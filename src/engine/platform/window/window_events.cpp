#include "engine/platform/window/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/stage.h"
#include "engine/platform/owned.h"
#include "engine/platform/window/display_watch.h"
#include "engine/platform/window/window.h"
#include "engine/ui/input.h"

namespace sumweave {
namespace {

using Seconds = std::chrono::duration<double>;

// A signal that comes just before a wait begins doesn't end it, so no single wait is long.
constexpr std::chrono::milliseconds kLongestWait{1000};
// SDL is asked at least this often while frames run, as it turns a signal into a request to quit only then.
constexpr std::chrono::milliseconds kLongestUnasked{250};

Action TranslateWindowEvent(Window& window, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return [] { Engine::Get().SetPaused(PauseReason::Minimised, true); };
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return [] { Engine::Get().SetPaused(PauseReason::Minimised, false); };
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return
          [isFocused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED] { Engine::Get().SetFocused(isFocused); };
    case SDL_WINDOWEVENT_EXPOSED: return [&window] { window.Invalidate(); };
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return [&window] {
        window.Invalidate();
        TheStage().SetFrameSize(window.Viewport().Size());
      };
    default: return nullptr;
  }
}

Action TranslateKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE) return [] { Input::Get().FeedKey(Key::Backspace); };
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return [] { Input::Get().FeedKey(Key::Enter); };

  const bool isPaste =
      (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
  if (!isPaste || !SDL_IsTextInputActive()) return nullptr;
  const Owned<char, SDL_free> clipboard(SDL_GetClipboardText());
  return [text = std::string(clipboard ? clipboard.get() : "")] { Input::Get().FeedText(text); };
}

// Empty for an event that means nothing to the app.
Action Translate(Window& window, const SDL_Event& event) {
  const auto onCanvas = [&](int x, int y) { return window.ToCanvas({x, y}, TheStage().CanvasSize()); };
  switch (event.type) {
    case SDL_QUIT: return [] { Engine::Get().RequestQuit(); };
    case SDL_WINDOWEVENT: return TranslateWindowEvent(window, event.window);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return nullptr;
      return [at = onCanvas(event.button.x, event.button.y)] { Input::Get().FeedDown(at); };
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return nullptr;
      return [at = onCanvas(event.motion.x, event.motion.y)] { Input::Get().FeedMove(at); };
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return nullptr;
      return [] { Input::Get().FeedUp(); };
    case SDL_MOUSEWHEEL:
      return [at = onCanvas(event.wheel.mouseX, event.wheel.mouseY), notches = event.wheel.preciseY] {
        Input::Get().FeedWheel(at, notches);
      };
    case SDL_KEYDOWN: return TranslateKey(event.key.keysym);
    case SDL_TEXTINPUT: return [text = std::string(event.text.text)] { Input::Get().FeedText(text); };
    case SDL_TEXTEDITING:
      return [text = std::string(event.edit.text)] { Input::Get().FeedComposition(text); };
    default: return nullptr;
  }
}

// Waits as SDL does on any display: it looks for events as it begins to wait, and after each wake-up.
std::vector<Action> WaitWithSdl(Window& window, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  std::vector<Action> actions;
  SDL_Event event;
  for (milliseconds remaining = ceil<milliseconds>(deadline - steady_clock::now());
       actions.empty() && remaining > 0ms; remaining = ceil<milliseconds>(deadline - steady_clock::now())) {
    const milliseconds wait = std::min(remaining, kLongestWait);
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()))) {
      if (Action action = Translate(window, event)) actions.push_back(std::move(action));
    } else if (wait == remaining) {
      // It looked for events as it began to wait, and the wait would have ended with one: looking again
      // would only cost a trip to the display.
      return actions;
    }
  }
  return actions;
}

}  // namespace

WindowEvents::WindowEvents(Window& window) : m_Window(window), m_Watch(DisplayWatch::Of(window.Handle())) {}

WindowEvents::~WindowEvents() = default;

bool WindowEvents::IsHeld() const {
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || m_Watch->HasQueued();
}

bool WindowEvents::MustAsk(Clock::time_point now) const {
  return IsHeld() || now - m_LastAsked >= kLongestUnasked;
}

bool WindowEvents::IsWatched() const {
  // An input method speaks through a connection of its own, which only SDL watches.
  return m_Watch && !SDL_IsTextInputActive();
}

std::vector<Action> WindowEvents::Take() {
  m_LastAsked = Clock::now();
  SDL_PumpEvents();
  std::vector<Action> actions;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (Action action = Translate(m_Window, event)) actions.push_back(std::move(action));
  }
  return actions;
}

std::vector<Action> WindowEvents::Wait(double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
  if (!IsWatched()) {
    std::vector<Action> actions = WaitWithSdl(m_Window, deadline);
    // What else has come by now arrives in the same frame.
    if (!actions.empty()) std::ranges::move(Take(), std::back_inserter(actions));
    return actions;
  }
  for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
    if (MustAsk(now)) {
      if (std::vector<Action> actions = Take(); !actions.empty()) return actions;
    }
    if (m_Watch->Await(std::min(deadline, now + kLongestWait) - Clock::now())) {
      if (std::vector<Action> actions = Take(); !actions.empty()) return actions;
    }
  }
  return {};
}

std::vector<Action> WindowEvents::SleepThenTake(double seconds) {
  const auto span = std::chrono::duration_cast<Clock::duration>(Seconds(std::max(seconds, 0.0)));
  const Clock::time_point end = Clock::now() + span;
  if (!IsWatched()) {
    std::this_thread::sleep_until(end);
    return Take();
  }
  // What Xlib holds grows only as SDL reads the display, and what SDL holds grows during the sleep only from
  // other threads, whose news, such as an audio device coming or going, is nothing the app hears of and can
  // wait for the next look that is due. So both are known as well before the sleep as after it, and cost less
  // to find out while the frame just shown has left their data at hand.
  const bool isHeld = IsHeld();
  // The sleep is spent watching, so that what the display sent meanwhile is known without asking.
  const bool isNews = m_Watch->Await(span);
  if (isNews) std::this_thread::sleep_until(end);
  // A sleep that ran its course ended at `end`: reading the clock again would say as much.
  return isHeld || isNews || end - m_LastAsked >= kLongestUnasked ? Take() : std::vector<Action>{};
}

}  // namespace sumweave
