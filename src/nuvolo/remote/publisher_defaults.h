/*
 * Holds the publisher's default values, with the rule sets as JSON texts because remote values are
 * read as text. Several constants serve twice, in the registered layer and as the getters' own
 * fallback, which keeps the two in step.
 */
#pragma once

#include "nuvolo/remote/remote_defaults.h"

namespace sumweave::Nuvolo {

inline constexpr int kDefaultFullscreenIAP = 8;
inline constexpr int kDefaultRewardedAdCsConfig = 3;
inline constexpr int kDefaultRewardedAdCacheMax = 4;
inline constexpr int kDefaultRewardedAdCacheMin = 2;
// Of the revenue history, and of the default unit's cache.
inline constexpr int kDefaultInterstitialSize = 3;
// Ten minutes. The unit is in the name alone, as the registered value is a bare 600.
inline constexpr int kDefaultLoadTimeoutSeconds = 600;

// A suffix is its threshold without the decimal point: 0003 stands for 0.003, 002 for 0.02 and 01
// for 0.1. The two names without a suffix share 0.01.
inline constexpr char kDefaultTroasRules[] = R"([
{"event_name":"aeo_troas_iap","thresold_float":0.01},
{"event_name":"aeo_troas","thresold_float":0.01},
{"event_name":"aeo_troas_0003","thresold_float":0.003},
{"event_name":"aeo_troas_0005","thresold_float":0.005},
{"event_name":"aeo_troas_002","thresold_float":0.02},
{"event_name":"aeo_troas_003","thresold_float":0.03},
{"event_name":"aeo_troas_004","thresold_float":0.04},
{"event_name":"aeo_troas_005","thresold_float":0.05},
{"event_name":"aeo_troas_006","thresold_float":0.06},
{"event_name":"aeo_troas_008","thresold_float":0.08},
{"event_name":"aeo_troas_01","thresold_float":0.1}])";

// An id may occur more than once: Interstitial has one rule with a threshold of 10 and a reset
// period, and another with a threshold of 30 and no period.
inline constexpr char kDefaultCountRules[] = R"([
{"id":"Rewarded","event_name":"aeo_daily_rewarded","fb_map_event":"AddedToCart",
 "is_single":true,"event_reset_period":24,"thresold_int":4},
{"id":"Interstitial","event_name":"aeo_daily_interstitial","fb_map_event":"AddedToWishlist",
 "is_single":true,"event_reset_period":24,"thresold_int":10},
{"id":"Interstitial","event_name":"inter_impression","is_single":true,"thresold_int":30}])";

// The time bounds are quoted texts, while the flags are JSON booleans. The second rule has neither
// bounds nor flags.
inline constexpr char kDefaultSessionRules[] = R"([
{"event_name":"day1_rentention","time_begin":"1","time_end":"2","is_single":true,"is_date":true},
{"event_name":"nuvolo_app_open","af_event_name":"nuvolo_app_open"}])";

// A single object, unlike the arrays above. Each list holds seven names, one for each day up to
// its threshold of 7, so a changed threshold calls for a list of matching length.
inline constexpr char kDefaultActiveRule[] = R"({
"accrue_days_threshold":7,
"consecutive_days_threshold":7,
"gg_accrue_event_name":["gg_active_days_1","gg_active_days_2","gg_active_days_3","gg_active_days_4",
 "gg_active_days_5","gg_active_days_6","gg_active_days_7"],
"gg_consecutive_event_name":["gg_consecutive_active_days_1","gg_consecutive_active_days_2",
 "gg_consecutive_active_days_3","gg_consecutive_active_days_4","gg_consecutive_active_days_5",
 "gg_consecutive_active_days_6","gg_consecutive_active_days_7"]})";

// Every key of the publisher layer with its default; the floored ad units are those of the settings.
RemoteDefaults PublisherDefaults();

}  // namespace sumweave::Nuvolo
