#include "engine/platform/window/window_events.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/stage.h"
#include "engine/platform/owned.h"
#include "engine/platform/window/window.h"
#include "engine/ui/input.h"

namespace sumweave {
namespace {

// A signal that comes just before a wait begins doesn't end it, so no single wait is long.
constexpr std::chrono::milliseconds kLongestWait{1000};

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

}  // namespace

std::vector<Action> WaitForEvents(Window& window, double seconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(seconds);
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
  // What else has come by now arrives in the same frame.
  while (SDL_PollEvent(&event)) {
    if (Action action = Translate(window, event)) actions.push_back(std::move(action));
  }
  return actions;
}

}  // namespace sumweave
