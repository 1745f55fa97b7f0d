#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Remote configuration: registers the publisher's and the game's defaults, fetches and activates the server's
// values, and answers with the value in force. Progress is announced on the event hub.
namespace sumweave::Nuvolo::FirebaseRemoteConfig {

inline constexpr char TAG[] = "RemoteConfig";

inline constexpr char daily_fullscreen_iap[] = "daily_fullscreen_iap";
inline constexpr char aeo_tcpa[] = "ads_tcpa_config";
inline constexpr char aeo_troas[] = "ads_troas_config";
inline constexpr char count_event_config[] = "count_event_config";
inline constexpr char session_event_config[] = "session_event_config";
inline constexpr char impression_event_config[] = "impression_event_config";
inline constexpr char active_event_config[] = "active_event_config";
inline constexpr char banner_enable[] = "banner_enable";
inline constexpr char top_ads_config[] = "ads_config_info";
inline constexpr char app_upgrade_config[] = "app_upgrade_config";
inline constexpr char app_distribution_config[] = "app_distribution_config";
inline constexpr char rewarded_ad_cs_config[] = "rewarded_ad_cs_config";
inline constexpr char ads_single_interstitial_test[] = "ads_single_interstitial_test";
inline constexpr char ads_single_rewarded_test[] = "ads_single_rewarded_test";
inline constexpr char rewarded_ad_cache_max[] = "rewarded_ad_cache_max";
inline constexpr char rewarded_ad_cache_min[] = "rewarded_ad_cache_min";
inline constexpr char rewarded_ad_request_step[] = "rewarded_ad_request_step";
inline constexpr char rewarded_ad_user_layer[] = "rewarded_ad_user_layer";
inline constexpr char interstitial_logic_config[] = "interstitial_logic_config";
inline constexpr char banner_logic_config[] = "banner_logic_config";
inline constexpr char default_interstitial_cache_size[] = "default_interstitial_cache_size";
inline constexpr char history_ad_cache_size[] = "history_ad_cache_size";
inline constexpr char inter_config_with_lifecycle[] = "inter_config_with_lifecycle";
inline constexpr char inter_block_config[] = "inter_block_config";
inline constexpr char loading_task_timeout[] = "loading_task_timeout";
inline constexpr char disable_ads_cache_units[] = "disable_ads_cache_units";
inline constexpr char fb_ads_to_purchase[] = "fb_ads_to_purchase";

// Does nothing while a fetch is under way.
void Initialization();
// Whether the launch's fetch has ended, well or badly.
bool IsRemoteConfigFetched();

// The activated value, else the registered default, else "", 0 or false. `defaultValue` stands in only when
// the service cannot be read or the value does not convert.
std::string GetStringValue(std::string_view key, std::string_view defaultValue);
int64_t GetLongValue(std::string_view key, int64_t defaultValue);
bool GetBoolValue(std::string_view key, bool defaultValue);
double GetDoubleValue(std::string_view key, double defaultValue);
// For a count or a duration: `defaultValue` also stands in for one that is negative or beyond 32 bits.
int GetCountValue(std::string_view key, int defaultValue);

std::string tROAS();
std::string tCPA();
std::string Accrue();
std::string Session();
std::string Impression();
std::string Active();
int64_t FullscreenIAP();
bool IsBannerEnabled();
std::string TopAdConfig();
std::string DistributionConfig();
std::string UpgradeConfig();
int64_t RewardedAdCsConfig();
bool IsSingleInterstitialId();
bool IsSingleRewardedId();

}  // namespace sumweave::Nuvolo::FirebaseRemoteConfig
