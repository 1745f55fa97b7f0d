#include "app/window_run.h"

#include "app/app.h"
#include "app/installation.h"
#include "app/version.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/system/curl_http_client.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/system/mixer_audio.h"
#include "engine/platform/system/system_clock.h"
#include "engine/platform/system/system_device.h"
#include "engine/platform/window/main_loop.h"
#include "engine/platform/window/window.h"

namespace sumweave {
namespace {

constexpr char kIconFile[] = "sprites/logo/emblem.svg";
constexpr Vec2Int kIconSize{128, 128};
// The slowest to rasterise, which is best done behind the loading bar.
constexpr const char* kLargeSprites[] = {"book/open", "book/leaf", "board/linen", "ui/dialog"};

}  // namespace

std::vector<std::function<void()>> LargeSpriteWarmUps(App& app) {
  std::vector<std::function<void()>> jobs;
  for (const char* name : kLargeSprites) {
    jobs.push_back([&app, name] {
      if (const Sprite* sprite = FindSprite(name)) app.GetRenderer().Prepare(*sprite);
    });
  }
  return jobs;
}

void RunInWindow(Window& window, Installation& installation, const WindowRun& run) {
  DeviceFacts facts = ReadDeviceFacts();
  facts.appVersion = AppVersion();
  facts.screenSize = window.Viewport().Size();
  facts.refreshRate = window.RefreshRate();

  SystemClock clock;
  SystemDevice device(facts, run.isOffline);
  CurlHttpClient http;
  MixerAudio audio;
  App app(installation, {clock, device, http, audio, run.seed});

  MainLoop loop(app.GetEngine(), window, app.GetRenderer());
  if (run.prepare) run.prepare(app, loop);
  loop.AddWarmUp([&] {
    if (const auto icon = RasteriseSvg(installation.assetsDir / kIconFile, kIconSize)) window.SetIcon(*icon);
  });
  loop.AddWarmUp([&] { audio.Open(); });
  for (auto& job : LargeSpriteWarmUps(app)) loop.AddWarmUp(std::move(job));
  loop.Run();
}

}  // namespace sumweave
