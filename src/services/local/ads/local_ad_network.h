#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "services/ad_mediation_service.h"
#include "services/local/ads/simulated_ad_view.h"

namespace sumweave {

// The ad network behind all three ad stand-ins. It draws a price for every request: a unit without a floor
// always fills, and one with a floor when the price reaches it. A full-screen ad pauses the app until the
// player closes it.
class LocalAdNetwork : public Object {
 public:
  static constexpr float kLoadSeconds = 0.25f;
  static constexpr int kVideoSeconds = 3;
  // Counted from the app's resume.
  static constexpr float kLateCloseSeconds = 2;

  enum class LoadFault { None, NoFill, Silence };
  enum class ShowFault { None, Silence, DisplayFailure, LateClose, LostClose };

  // How a test makes the network behave. Each function is optional, and asked once for every load or show.
  struct Script {
    bool isNeverReady = false;
    std::string networkName = "SimulatedAds";
    std::function<LoadFault(const std::string& unitId)> load;
    // In place of the drawn price, for a thousand impressions.
    std::function<double(const std::string& unitId)> ecpm;
    std::function<ShowFault()> show;
  };

  using Listener = AdMediationService::Listener;

  // Seeded by the launch, with a generator of its own, so that auctions never change a game.
  LocalAdNetwork();

  // Tells the network the account's floors, in the form that the app's settings give them.
  void SetFloors(std::string_view floorsJson);

  // Without a view ads still run, unseen.
  void SetView(SimulatedAdView& view) { m_View = view; }
  SimulatedAdView* View() const { return m_View.Get(); }

  // Answers with `Loaded` or `LoadFailed`, unless `owner` is gone by then.
  void Request(const Object& owner, const std::string& unitId, std::string_view format, Listener onAnswer);
  // Reports the whole show to `listener`. It fails without an ad, or while another is on screen.
  void Present(FullScreenAdKind kind, MediatedAd ad, bool isLoaded, Listener listener);

  std::optional<FullScreenAdKind> AdOnScreen() const;
  // As the ad's close button does.
  void CloseAd();

  Script script;

 private:
  // Its time passes under the ad, as a video's does.
  struct Show : Object {
    bool RunsWhilePaused() const override { return true; }
    void Report(AdEventType type) const { listener({type, ad}); }

    FullScreenAdKind kind = FullScreenAdKind::Interstitial;
    MediatedAd ad;
    Listener listener;
    ShowFault fault = ShowFault::None;
  };

  double DrawEcpm();
  void BeginShow(FullScreenAdKind kind, const MediatedAd& ad, bool isLoaded, const Listener& listener);
  Routine PlayVideo();

  Random m_Random;
  std::map<std::string, double> m_Floors;
  Handle<SimulatedAdView> m_View;
  std::unique_ptr<Show> m_Show;
};

}  // namespace sumweave
