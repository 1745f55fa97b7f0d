/*
 * Builds one launch of the game and words the message for progress that could not be saved. The
 * App constructor makes the engine, then the renderer, then installs the services and view
 * templates, and only then puts the scene controller's template under the stage root. A damaged
 * save is reported last, in the log and as a toast.
 */
#include "app/app.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/installation.h"
#include "app/view_templates.h"
#include "common/templates.h"
#include "engine/core/stage.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "screens/simulated/simulated_ad_screen.h"
#include "screens/simulated/simulated_store_sheet.h"
#include "screens/simulated/simulated_web_page.h"
#include "services/local/local_services.h"

namespace sumweave {
namespace {

void InstallServices() {
  LocalServices& services = LocalServices::Install();
  services.store.SetView(PerLaunch<SimulatedStoreSheet>());
  services.webView.SetView(PerLaunch<SimulatedWebPage>());
  services.ads.network.SetFloors(Nuvolo::NuvoloSettings::Instance().TopAdsConfig());
  services.ads.network.SetView(PerLaunch<SimulatedAdScreen>());
}

void ReportDamagedSave(const SqliteStorage& storage) {
  if (!storage.DamagedFile()) return;
  LogWarning("The saved progress was damaged, so the game starts afresh. The old file is kept as {}",
             storage.DamagedFile()->string());
  UIManager::Instance().ShowToast(Translate("k_save_damaged"));
}

}  // namespace

std::string DescribeUnsaved(const UnsavedChanges& unsaved) {
  constexpr std::size_t kKeysNamed = 6;
  const std::size_t count = unsaved.keys.size();
  // The min keeps the span inside the vector when there are fewer than six keys. With eight, the
  // text says "8 changes to", the first six names and "and more"; with one, "1 change to" and its
  // name.
  const std::span named(unsaved.keys.data(), std::min(count, kKeysNamed));
  return fmt::format("progress could not be saved ({}): {} change{} to {}{}. {}", unsaved.trouble.detail,
                     count, count == 1 ? "" : "s", fmt::join(named, ", "),
                     count > kKeysNamed ? " and more" : "",
                     unsaved.keptIn ? fmt::format("They wait in {} for the next launch.", *unsaved.keptIn)
                                    : std::string("They are lost."));
}

// Dereferences the installation's storage and fonts, so both must be set beforehand. The class
// declares the engine ahead of the renderer, so it is built before TheStage() is asked for the
// canvas size.
App::App(Installation& installation, const Surroundings& surroundings)
    : m_Engine({surroundings.clock, surroundings.device, *installation.storage, surroundings.http,
                surroundings.audio, *installation.fonts, installation.assetsDir, installation.dataDir,
                surroundings.seed, surroundings.log}),
      m_Renderer(*installation.fonts, TheStage().CanvasSize(), surroundings.device.Facts().screenSize) {
  InstallServices();
  RegisterViewTemplates();
  Templates::Instantiate(SceneController::kTemplatePath, TheStage().Root());
  ReportDamagedSave(*installation.storage);
}

}  // namespace sumweave
