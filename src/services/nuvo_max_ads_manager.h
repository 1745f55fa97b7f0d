#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/ad_mediation_service.h"

namespace sumweave {

// The publisher's native ad-manager library, which caches interstitials and runs the banner on top of
// the mediation service.
class NuvoMaxAdsManager {
 public:
  // `args` is the ad as JSON (the bare unit id for an interstitial that failed to load) and `args1` the
  // error as JSON, or empty. An implementation hands its events to the main thread before it calls this.
  using Callback =
      std::function<void(const std::string& function, const std::string& args, const std::string& args1)>;

  virtual ~NuvoMaxAdsManager() = default;

  virtual void Initialize(bool verbose, Callback callback) = 0;

  virtual void LoadInterstitialMaxAds(const std::string& unitId, const std::string& slotId) = 0;
  virtual bool IsInterstitialReady() const = 0;
  // A cached ad is named by its unit and its cache time.
  virtual void ShowInterstitial(const std::string& unitId, std::int64_t cacheTime,
                                const std::string& placement, const std::string& customDataJson) = 0;
  virtual void DestroyInterstitial(const std::string& unitId, std::int64_t cacheTime) = 0;
  // Abandons the unit's pending loads.
  virtual void DestroyLoadingInterstitial(const std::string& unitId) = 0;

  // `position` is 0 at the top, 1 at the bottom and 6 in the centre.
  virtual void CreateBanner(const std::string& unitId, const std::string& slotId, int position,
                            const std::string& margins) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void SetCustomData(const std::string& customDataJson) = 0;
  virtual void SetAmazonSlotId(const std::string& id) = 0;
};

// The function name under which the library reports an event.
struct AdLibraryEvent {
  std::string_view function;
  AdEventType type;
};

inline constexpr std::array<AdLibraryEvent, 7> kLibraryInterstitialEvents{{
    {"OnNuvoInterstitialMaxAdLoadedEvent", AdEventType::Loaded},
    {"OnNuvoMaxInterstitialAdLoadFailedEvent", AdEventType::LoadFailed},
    {"OnNuvoMaxInterstitialAdDisplayedEvent", AdEventType::Displayed},
    {"OnNuvoMaxInterstitialAdDisplayFailedEvent", AdEventType::DisplayFailed},
    {"OnNuvoMaxInterstitialAdClickedEvent", AdEventType::Clicked},
    {"OnNuvoMaxAdRevenuePaidEvent", AdEventType::RevenuePaid},
    {"OnNuvoMaxInterstitialAdHiddenEvent", AdEventType::Hidden},
}};

namespace LibraryBannerEvent {
inline constexpr char kLoaded[] = "OnNuvoBannerMaxAdLoadedEvent";
inline constexpr char kLoadFailed[] = "OnNuvoBannerAdLoadFailedEvent";
inline constexpr char kClicked[] = "OnNuvoBannerAdClickedEvent";
inline constexpr char kRevenuePaid[] = "OnNuvoBannerAdRevenuePaidEvent";
inline constexpr char kExpanded[] = "OnNuvoBannerAdExpandedEvent";
inline constexpr char kCollapsed[] = "OnNuvoBannerAdCollapsedEvent";
}  // namespace LibraryBannerEvent

}  // namespace sumweave
