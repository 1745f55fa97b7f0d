#pragma once

#include <string>

#include "engine/core/object.h"
#include "nuvolo/ads/ad_request.h"
#include "nuvolo/ads/ad_sdk_config.h"
#include "nuvolo/conversion/ad_events.h"
#include "services/ad_mediation_service.h"

namespace sumweave::Nuvolo {

// The app's one banner. Remote configuration decides at set-up whether the ad-manager library runs it or the
// mediation service does; either loads and refreshes it by itself.
class BannerAds : public Object {
 public:
  static constexpr char TAG[] = "NuvoAdsBanner";

  void InitBannerAds(const std::string& unitId, const std::string& amazonAppId,
                     const std::string& amazonSlotId, AdPosition position);
  void ShowBanner();
  void HideBanner();
  // For the rest of the launch, even when called before the set-up.
  void DestroyBanner();
  void SetBannerCustomData(AdCustomData customData);
  bool IsBannerLoaded() const { return isBannerLoaded; }

  // Ignores a function name that it doesn't know.
  void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                const std::string& args1);

 private:
  void InitNuvoBanner(const std::string& amazonSlotId);
  void InitializeBannerAds(const std::string& amazonAppId, const std::string& amazonSlotId);
  void InitializeMaxBannerAds();
  void OnMediationEvent(const AdEvent& event);

  std::string adUnitId;
  AdPosition bannerPosition = AdPosition::Bottom;
  AdCustomData bannerCustomData;
  bool isAndroidBanner = false;
  bool isBannerLoaded = false;
  bool isDestroyed = false;
};

}  // namespace sumweave::Nuvolo
