/*
 * Loads the publisher settings on first use and keeps them in a per-launch cache. Both accessors
 * hand out the cached object itself, not a copy, so a change made through one is seen through the
 * other.
 */
#include "nuvolo/sdk/nuvolo_settings.h"

#include "common/json_fields.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace sumweave::Nuvolo {
namespace {

struct SettingsCache {
  std::optional<NuvoloSettings> settings;
};

// A missing asset gives nothing silently; one that is there but does not parse also logs the
// reason.
std::optional<NuvoloSettings> LoadSettings() {
  const auto text = ReadAsset(std::string(NuvoloSettings::NuvoloSettingsAssetName) +
                              NuvoloSettings::NuvoloSettingsAssetExtension);
  if (!text) return std::nullopt;
  auto [settings, error] = ParseJsonRecord<NuvoloSettings>(*text);
  if (!settings) LogError("The publisher settings do not read: {}", error);
  return settings;
}

}  // namespace

NuvoloSettings* NuvoloSettings::NullableInstance() {
  auto& settings = PerLaunch<SettingsCache>().settings;
  // Only a successful load fills the cache. After a failure the next call reads the asset again,
  // and logs a parse error again.
  if (!settings) settings = LoadSettings();
  return settings ? &*settings : nullptr;
}

NuvoloSettings& NuvoloSettings::Instance() {
  NuvoloSettings* settings = NullableInstance();
  // Stores default settings in the cache, so that the returned reference has an object that
  // outlives this call. Later calls find that object and do not try the asset again.
  return settings ? *settings : PerLaunch<SettingsCache>().settings.emplace();
}

// The quoted names are the keys in the asset, so renaming one here means renaming it there too.
void NuvoloSettings::ReadFields(JsonFields& fields) {
  fields.Read("IOSInterstitialAdUnitId", IOSInterstitialAdUnitId);
  fields.Read("IOSRewardedAdUnitId", IOSRewardedAdUnitId);
  fields.Read("IOSBannerAdUnitId", IOSBannerAdUnitId);
  fields.Read("IOSAppOpenAdUnitId", IOSAppOpenAdUnitId);
  fields.Read("IOSAmazonAppId", IOSAmazonAppId);
  fields.Read("IOSAmazonBannerId", IOSAmazonBannerId);
  fields.ReadAsText("IOSTopAdsConfig", IOSTopAdsConfig);
  fields.Read("AndroidInterstitialAdUnitId", AndroidInterstitialAdUnitId);
  fields.Read("AndroidRewardedAdUnitId", AndroidRewardedAdUnitId);
  fields.Read("AndroidBannerAdUnitId", AndroidBannerAdUnitId);
  fields.Read("AndroidAppOpenAdUnitId", AndroidAppOpenAdUnitId);
  fields.Read("AndroidAmazonAppId", AndroidAmazonAppId);
  fields.Read("AndroidAmazonBannerId", AndroidAmazonBannerId);
  fields.ReadAsText("AndroidTopAdsConfig", AndroidTopAdsConfig);
  fields.Read("AndroidStoreURL", AndroidStoreURL);
  fields.Read("IOSStoreURL", IOSStoreURL);
  fields.Read("AndroidAppsFlyerDevKey", AndroidAppsFlyerDevKey);
  fields.Read("IOSAppsFlyerDevKey", IOSAppsFlyerDevKey);
  fields.Read("IOSAppId", IOSAppId);
  fields.Read("FeedbackAddress", FeedbackAddress);
  fields.Read("PrivacyPolicyUrl", PrivacyPolicyUrl);
  fields.Read("TermsOfServiceUrl", TermsOfServiceUrl);
  fields.Read("SubscriptionManageUrl", SubscriptionManageUrl);
  fields.Read("StoreDetailsUrl", StoreDetailsUrl);
}

}  // namespace sumweave::Nuvolo
