#pragma once

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/render/renderer.h"

namespace sumweave {

struct Installation;

// The parts of the outside world that are real for the game and virtual for the driver. They outlive the app.
struct Surroundings {
  Clock& clock;
  Device& device;
  HttpClient& http;
  AudioOutput& audio;
  std::uint64_t seed = 0;
  LogSink log;
};

// One launch of the whole game: the engine, with the services and the screens wired in, at the loading page.
// Whoever makes it runs the engine's frames.
// What a launch that ended with `unsaved` says of it on standard error.
std::string DescribeUnsaved(const UnsavedChanges& unsaved);

class App {
 public:
  App(Installation& installation, const Surroundings& surroundings);

  Engine& GetEngine() { return m_Engine; }
  Renderer& GetRenderer() { return m_Renderer; }

 private:
  Engine m_Engine;
  Renderer m_Renderer;
};

}  // namespace sumweave
