#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sumweave {

enum class FullScreenAdKind { Interstitial, Rewarded, AppOpen };

// In the mediation service's own numbering.
enum class BannerAnchor { TopCenter = 1, Centered = 3, BottomCenter = 7 };

enum class AdEventType {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  RevenuePaid,
  RewardReceived,
  Hidden
};

// An ad as the mediation service describes it.
struct MediatedAd {
  std::string unitId;
  // Of one impression.
  double revenue = 0;
  std::string networkName;
  std::string format;
  std::string placement;
  std::string waterfall;
};

struct MediationError {
  int code = 0;
  std::string message;
};

// Of a failed load's `ad` only the unit is known. Only the two failures have an `error`.
struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  MediatedAd ad;
  MediationError error;
};

// Loads and shows ads from many networks. Callbacks arrive later, on the main thread.
class AdMediationService {
 public:
  struct Configuration {
    std::string consentFlowUserGeography;
  };
  struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
  };
  using Listener = std::function<void(const AdEvent&)>;

  // The local extra parameters under which the header-bidding adapter looks for a bid.
  static constexpr char kBidResponseKey[] = "bid_response";
  static constexpr char kBidErrorKey[] = "bid_error";

  virtual ~AdMediationService() = default;

  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetExceptionHandlerEnabled(bool enabled) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                      const std::string& value) = 0;

  virtual void Initialize(std::function<void(const Configuration&)> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsTablet() const = 0;
  virtual void ShowMediationDebugger() = 0;

  // A unit holds at most one loaded ad.
  virtual void Subscribe(FullScreenAdKind kind, Listener listener) = 0;
  virtual void Load(FullScreenAdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(FullScreenAdKind kind, const std::string& unitId) const = 0;
  // May be unknown even for a unit that is ready.
  virtual std::optional<MediatedAd> GetAdInfo(const std::string& unitId) const = 0;
  virtual void Show(FullScreenAdKind kind, const std::string& unitId, const std::string& placement,
                    const std::string& customDataJson) = 0;

  // A banner loads by itself once created, and starts hidden.
  virtual void SubscribeBanner(Listener listener) = 0;
  virtual void CreateBanner(const std::string& unitId, BannerAnchor anchor) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, Rgba color) = 0;
  virtual void SetBannerCustomData(const std::string& unitId, const std::string& customDataJson) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;
};

}  // namespace sumweave
