/*
 * Implements the ad-manager interface on top of the local ad network. Initialize stores the
 * callback that receives the reports, so it belongs before the first load or banner. A load that
 * succeeds puts an ad into the cache, and showing or destroying that ad takes it out again; the
 * banner is held apart from this, one at a time.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "services/local/ads/local_banner.h"
#include "services/nuvo_max_ads_manager.h"

namespace sumweave {

// The ad-manager library over the local network.
class LocalAdLibrary final : public NuvoMaxAdsManager, public Object {
 public:
  // The network is kept by reference and must outlive this object.
  explicit LocalAdLibrary(LocalAdNetwork& network) : m_Network(network) {}

  void Initialize(bool, Callback callback) override { m_Callback = std::move(callback); }

  void LoadInterstitialMaxAds(const std::string& unitId, const std::string& slotId) override;
  // True as soon as one ad of whichever unit is cached.
  bool IsInterstitialReady() const override { return !m_Cache.empty(); }
  void ShowInterstitial(const std::string& unitId, std::int64_t cacheTime, const std::string& placement,
                        const std::string& customDataJson) override;
  void DestroyInterstitial(const std::string& unitId, std::int64_t cacheTime) override;
  // Ads of the unit that are already cached stay there.
  void DestroyLoadingInterstitial(const std::string& unitId) override { m_Loaders.erase(unitId); }

  void CreateBanner(const std::string& unitId, const std::string& slotId, int position,
                    const std::string& margins) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void SetCustomData(const std::string&) override {}
  void SetAmazonSlotId(const std::string&) override {}

  size_t CachedAdCount() const { return m_Cache.size(); }

 private:
  // The unit and the cache time.
  using CacheKey = std::pair<std::string, std::int64_t>;

  std::optional<MediatedAd> TakeFromCache(const CacheKey& key);
  void ReportInterstitial(const AdEvent& event, std::int64_t cacheTime);
  void ReportBanner(const AdEvent& event);

  LocalAdNetwork& m_Network;
  Callback m_Callback;
  // Each owns the pending loads of one unit.
  std::map<std::string, Object> m_Loaders;
  // A multimap, because two loads of a unit that finish within the same millisecond get equal keys
  // and both ads must be kept.
  std::multimap<CacheKey, MediatedAd> m_Cache;
  std::optional<LocalBanner> m_Banner;
};

}  // namespace sumweave
