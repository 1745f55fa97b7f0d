#pragma once

#include <string>

namespace sumweave {
class JsonFields;
}

namespace sumweave::Nuvolo {

// This app's identifiers and addresses at the outside services, read from "NuvoloSettings.json".
struct NuvoloSettings {
  static constexpr char NuvoloSettingsAssetName[] = "NuvoloSettings";
  static constexpr char NuvoloSettingsAssetExtension[] = ".json";

  // Null when the asset is missing or is not a settings object.
  static NuvoloSettings* NullableInstance();
  // Without the asset every field is empty.
  static NuvoloSettings& Instance();

  void ReadFields(JsonFields& fields);

  const std::string& AppsFlyerDevKey() const { return AndroidAppsFlyerDevKey; }
  // The floored ad units, as JSON.
  const std::string& TopAdsConfig() const { return AndroidTopAdsConfig; }

  std::string IOSInterstitialAdUnitId;
  std::string IOSRewardedAdUnitId;
  std::string IOSBannerAdUnitId;
  std::string IOSAppOpenAdUnitId;
  std::string IOSAmazonAppId;
  std::string IOSAmazonBannerId;
  std::string IOSTopAdsConfig;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidRewardedAdUnitId;
  std::string AndroidBannerAdUnitId;
  std::string AndroidAppOpenAdUnitId;
  std::string AndroidAmazonAppId;
  std::string AndroidAmazonBannerId;
  std::string AndroidTopAdsConfig;
  std::string AndroidStoreURL;
  std::string IOSStoreURL;
  std::string AndroidAppsFlyerDevKey;
  std::string IOSAppsFlyerDevKey;
  std::string IOSAppId;

  std::string FeedbackAddress;
  std::string PrivacyPolicyUrl;
  std::string TermsOfServiceUrl;
  std::string SubscriptionManageUrl;
  // Followed by the application identifier, this is the app's page in the store.
  std::string StoreDetailsUrl;
};

}  // namespace sumweave::Nuvolo
