#pragma once

#include <cstdint>

// Keys and limits shared by the ad code.
namespace sumweave::Nuvolo::AdConst {

inline constexpr char RewardedAdUserProperty[] = "rewarded_ad_version";
inline constexpr char InterstitialUserProperty[] = "interstitial_ad_version";

// Milliseconds after which a cached interstitial is dropped.
inline constexpr std::int64_t CACHE_EXPIRED_TIME = 1'800'000;

// Filled with the name of the format and an index.
inline constexpr char HISTORY_MAX_REVENUE[] = "history_max_{0}_revenue_{1}";
inline constexpr char HISTORY_MAX_REVENUE_DF[] = "history_max_{0}_revenue_{1}_df";

inline constexpr char HISTORY_REWARDS_REVENUE[] = "history_rewards_revenue_csv3";
inline constexpr char HISTORY_REWARDS_COUNT[] = "history_rewards_count_csv3";
inline constexpr char NUVO_BLOCK_INTERSTITIAL[] = "nuvolo_block_interstitial";

// Stored exactly like this, braces included.
inline constexpr char SESSION_REWARDED_COUNT[] = "{0}_session_rewarded";

}  // namespace sumweave::Nuvolo::AdConst
