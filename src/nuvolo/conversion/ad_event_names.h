/*
 * Gathers the fixed texts and outcome codes that the ad events and conversion rules share. Some of
 * the texts are also preference keys or the base of such keys, so changing one can cut the code
 * off from progress already stored on a device.
 */
#pragma once

namespace sumweave::Nuvolo {

// How the ad-mediation service is named to analytics and attribution.
inline constexpr char kMediationPlatform[] = "nuvolo_mediation";
// The currency of all ad revenue.
inline constexpr char kRevenueCurrency[] = "USD";

enum class AdLifecycle { Request, Loaded, LoadFailed, Display, DisplayFailed, RevenuePaid, Dismiss };

// The value of the "ad_result" parameter. A failed display gives Failed; a dismissal gives
// Success, or Break when a rewarded ad closes before its reward. The constants called AdResult in
// the two namespaces below are texts and hide this type there.
enum class AdResult { NotInitialize, NoAd, RemovedAd, Failed, Break, Success, Capping };

// Event names and key formats. Campaigns are set up on these spellings, slips included.
namespace EventConst {
inline constexpr char FirstOpen[] = "lib_app_first_open";
inline constexpr char CorvelInterstititalTrigger[] = "interstitial_ad_trigger";
inline constexpr char CorvelInterstititalShow[] = "interstitial_ad_show";
inline constexpr char CorvelInterstititalDisplayFailed[] = "interstitial_ad_display_failed";
inline constexpr char CorvelInterstititalImpression[] = "interstitial_ad_impression";
inline constexpr char CorvelBannerImpression[] = "banner_ad_impression";
inline constexpr char CorvelRewardedTrigger[] = "reward_ad_trigger";
inline constexpr char CorvelRewardedShow[] = "reward_ad_show";
inline constexpr char CorvelRewardedDisplayFailed[] = "reward_ad_display_faile";
inline constexpr char CorvelRewardedImpression[] = "reward_ad_impression";
inline constexpr char CorvelRewardedOver[] = "reward_ad_over";
inline constexpr char AdImpression[] = "ad_impression";
// Carries the same parameters as "ad_impression", but its revenue reaches neither attribution nor
// the conversion rules.
inline constexpr char AdImpressionPatch[] = "ad_impression_patch";
inline constexpr char AdShow[] = "ad_show";
inline constexpr char AdResult[] = "ad_result";
inline constexpr char AdInitStart[] = "ad_init_start";
inline constexpr char AdInitComplete[] = "ad_init_success";
inline constexpr char DailyInterstitial[] = "aeo_daily_interstitial";
inline constexpr char DailyRewarded[] = "aeo_daily_rewarded";
// Also a preference key: under this bare name lies the mark that the event is unlocked, and the
// day and count keys are built from it.
inline constexpr char DailyFullScreenIAP[] = "aeo_revenue_fullscreen_iap";
inline constexpr char AdRequest[] = "ad_request";
// TriggerAdRequestEvent compares its event name with this text to decide whether to count the fill
// toward the eCPM floors.
inline constexpr char AdFilled[] = "ad_filled";
inline constexpr char AdRequestFailed[] = "ad_request_failed";
inline constexpr char AdWinnerResult[] = "winner_result";

// The event's name replaces {0}, so an event "abc" keeps its firings under "abc_frequency".
inline constexpr char FREQUENCY_KEY[] = "{0}_frequency";
inline constexpr char TIMES_KEY[] = "{0}_times";
inline constexpr char VALUE_KEY[] = "{0}_value";
inline constexpr char REWARDED_COUNT_KEY[] = "rewarded_session_count";
}  // namespace EventConst

// The parameter names of the ad events.
namespace AdParameter {
inline constexpr char AdFormat[] = "ad_format";
inline constexpr char AdUnitId[] = "ad_unit_id";
// Holds the mediation service in the impression events but the ad's network in "ad_result". The
// impression events name the network under "ad_source".
inline constexpr char AdPlatform[] = "ad_platform";
inline constexpr char AdResult[] = "ad_result";
inline constexpr char AdReward[] = "ad_reward";
inline constexpr char AdPlacement[] = "ad_placement";
inline constexpr char AdWaterfall[] = "ad_waterfall";
// The number of cached ads goes out under this key, for impressions and requests alike.
inline constexpr char AdCache[] = "success_num";
inline constexpr char AdFailCount[] = "fail_times";
inline constexpr char CacheSize[] = "cache_size";
inline constexpr char FailReason[] = "fail_reason";
inline constexpr char AdLoadState[] = "ad_load_state";
inline constexpr char AdRevenue[] = "ad_revenue";
inline constexpr char CorvelScene[] = "impression_scene";
inline constexpr char CorvelRequestKey[] = "request_key";
// Holds the ad unit's ID; the placement itself goes under "impression_scene".
inline constexpr char CorvelAdId[] = "placement_id";
inline constexpr char CorvelStorageTime[] = "ad_storage_time";
inline constexpr char CorvelCache[] = "cache";
inline constexpr char CorvelErrorMsg[] = "error_massage";
inline constexpr char CorvelNetworkId[] = "network_id";
inline constexpr char CorvelNetworkName[] = "network_name";
inline constexpr char CorvelRewarded[] = "rewarded";
inline constexpr char CorvelImpressionTime[] = "impression_time";
}  // namespace AdParameter

}  // namespace sumweave::Nuvolo
