/*
 * Builds the publisher's layer of defaults anew on each call, from constants and one text of the
 * settings. FirebaseRemoteConfig puts the game's defaults over it, so an entry here holds where
 * the game gives none.
 */
#include "nuvolo/remote/publisher_defaults.h"

#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvolo_settings.h"

namespace sumweave::Nuvolo {

RemoteDefaults PublisherDefaults() {
  using namespace FirebaseRemoteConfig;
  // A key missing here and from the game's defaults reads as "", 0 or false while the server sends
  // nothing, even if its getter passes another default. A new key that needs a different value
  // therefore needs an entry.
  return {
      {impression_event_config, ""},
      {inter_block_config, ""},
      {disable_ads_cache_units, ""},
      {inter_config_with_lifecycle, ""},
      {history_ad_cache_size, kDefaultInterstitialSize},
      {default_interstitial_cache_size, kDefaultInterstitialSize},
      {banner_logic_config, true},
      {interstitial_logic_config, 0},
      {rewarded_ad_user_layer, ""},
      {rewarded_ad_request_step, 1},
      {rewarded_ad_cache_max, kDefaultRewardedAdCacheMax},
      {rewarded_ad_cache_min, kDefaultRewardedAdCacheMin},
      {rewarded_ad_cs_config, kDefaultRewardedAdCsConfig},
      {app_upgrade_config, ""},
      {app_distribution_config, ""},
      {daily_fullscreen_iap, kDefaultFullscreenIAP},
      {aeo_tcpa, ""},
      {aeo_troas, kDefaultTroasRules},
      {count_event_config, kDefaultCountRules},
      {session_event_config, kDefaultSessionRules},
      {active_event_config, kDefaultActiveRule},
      {top_ads_config, NuvoloSettings::Instance().TopAdsConfig()},
      {banner_enable, true},
      {ads_single_interstitial_test, false},
      {ads_single_rewarded_test, false},
      {fb_ads_to_purchase, false},
      {loading_task_timeout, kDefaultLoadTimeoutSeconds},
  };
}

}  // namespace sumweave::Nuvolo
