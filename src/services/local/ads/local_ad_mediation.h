/*
 * Keeps the state of a mediation service in memory: settings as text, one loaded ad per unit id,
 * listeners by ad kind, and at most one banner. The setters only write to the settings, while
 * loads, shows and the banner go to the network given at construction. Full-screen and banner
 * events reach separate lists of listeners, so a caller subscribes to each.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/insertion_map.h"
#include "services/ad_mediation_service.h"
#include "services/local/ads/local_banner.h"

namespace sumweave {

// The mediation service over the local network. Its settings change nothing; its debugger lists them.
class LocalAdMediation final : public AdMediationService, public Object {
 public:
  explicit LocalAdMediation(LocalAdNetwork& network) : m_Network(network) {}

  void SetHasUserConsent(bool hasConsent) override { SetFlag("user_consent", hasConsent); }
  void SetVerboseLogging(bool enabled) override { SetFlag("verbose_logging", enabled); }
  void SetExceptionHandlerEnabled(bool enabled) override { SetFlag("exception_handler", enabled); }
  void SetCreativeDebuggerEnabled(bool enabled) override { SetFlag("creative_debugger", enabled); }
  void SetUserId(const std::string& userId) override { m_Settings.Set("user_id", userId); }
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                              const std::string& value) override;

  void Initialize(std::function<void(const Configuration&)> onInitialized) override;
  bool IsInitialized() const override { return m_IsInitialized; }
  bool IsTablet() const override { return isTablet; }
  void ShowMediationDebugger() override;

  void Subscribe(FullScreenAdKind kind, Listener listener) override;
  void Load(FullScreenAdKind kind, const std::string& unitId) override;
  bool IsReady(FullScreenAdKind kind, const std::string& unitId) const override;
  std::optional<MediatedAd> GetAdInfo(const std::string& unitId) const override;
  void Show(FullScreenAdKind kind, const std::string& unitId, const std::string& placement,
            const std::string& customDataJson) override;

  void SubscribeBanner(Listener listener) override { m_BannerListeners.push_back(std::move(listener)); }
  void CreateBanner(const std::string& unitId, BannerAnchor anchor) override;
  // Ignored, as SimulatedAdView has no call that takes a color.
  void SetBannerBackgroundColor(const std::string&, Rgba) override {}
  void SetBannerCustomData(const std::string& unitId, const std::string& customDataJson) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  void DestroyBanner(const std::string& unitId) override;

  // What concerns one unit goes under its id, a slash and the key.
  const InsertionMap<std::string, std::string>& Settings() const { return m_Settings; }

  // For tests to set.
  bool isTablet = false;
  // When false, GetAdInfo gives nothing even for a held ad, while IsReady still says true.
  bool describesAds = true;

 private:
  // The store is keyed by unit id alone, so the kind is kept for IsReady to compare.
  struct LoadedAd {
    FullScreenAdKind kind;
    MediatedAd ad;
  };

  void SetFlag(const std::string& key, bool value) { m_Settings.Set(key, value ? "true" : "false"); }

  // Must outlive this object. LocalAdServices sees to it by declaring the network first, which
  // destroys it last.
  LocalAdNetwork& m_Network;
  bool m_IsInitialized = false;
  InsertionMap<std::string, std::string> m_Settings;
  // Subscribe only appends, so a listener stays for the life of the service.
  std::map<FullScreenAdKind, std::vector<Listener>> m_Listeners;
  // An entry arrives with a Loaded answer and leaves when its unit is shown.
  std::map<std::string, LoadedAd> m_Loaded;
  std::vector<Listener> m_BannerListeners;
  // Empty before CreateBanner and after DestroyBanner; ShowBanner and HideBanner then do nothing.
  std::optional<LocalBanner> m_Banner;
};

}  // namespace sumweave
