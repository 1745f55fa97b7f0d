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
#include "game/frame/book_ui.h"
#include "game/frame/scene_controller.h"

namespace sumweave {
namespace {

constexpr char kIconFile[] = "sprites/logo/emblem.svg";
constexpr Vec2Int kIconSize{128, 128};
// The slowest to rasterise, which is best done behind the loading bar, a group a frame, at the scales shown:
// the turning leaf is a mesh, which takes its sprite at twice its size once the book has zoomed in.
struct LargeSprite {
  const char* name;
  float scale;
};
constexpr LargeSprite kLargeSprites[][2] = {{{"book/leaf", 1}, {"book/leaf", 2}},
                                            {{"board/linen", 1}, {"ui/dialog", 1}}};
// The book's cover is as wide as the book is shown, so it is prepared as each scene shows it.
constexpr char kCover[] = "book/open";
constexpr GameScene kBookLooks[] = {GameScene::Home, GameScene::Game};

// Prepares the book's cover as it lies once the zoom to `scene` has ended.
void PrepareCover(Renderer& renderer, GameScene scene) {
  const Sprite* cover = FindSprite(kCover);
  if (!cover || !SceneController::CheckInstance()) return;
  SceneController::Instance().m_BookUI->TryOnLook(scene, [&] {
    DrawList list;
    BuildDrawList(list);
    for (const DrawCommand& command : list) {
      const auto* draw = std::get_if<SpriteDraw>(&command.content);
      if (draw && draw->sprite == cover) renderer.Prepare(command);
    }
  });
}

}  // namespace

std::vector<std::function<void()>> LargeSpriteWarmUps(App& app) {
  std::vector<std::function<void()>> jobs;
  for (const GameScene scene : kBookLooks)
    jobs.push_back([&app, scene] { PrepareCover(app.GetRenderer(), scene); });
  for (const auto& group : kLargeSprites) {
    jobs.push_back([&app, &group] {
      std::vector<ScaledSprite> sprites;
      for (const auto& [name, scale] : group) {
        if (const Sprite* sprite = FindSprite(name)) sprites.push_back({sprite, scale});
      }
      app.GetRenderer().Prepare(sprites);
    });
  }
  return jobs;
}

std::optional<UnsavedChanges> RunInWindow(Window& window, Installation& installation, const WindowRun& run) {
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
  return app.GetEngine().Prefs().LeftUnsaved();
}

}  // namespace sumweave
