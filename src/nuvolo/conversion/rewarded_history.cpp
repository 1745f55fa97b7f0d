/*
 * Keeps one count of rewarded videos per launch as dash-joined text in the preferences and derives
 * an ad cache size from it. StartSession appends a zero for the new launch, CountImpression raises
 * that last entry, and both write the list back through Save. CacheMax works on the list in memory
 * and does not load it, so StartSession has to run first for earlier launches to matter.
 */
#include "nuvolo/conversion/rewarded_history.h"

#include <algorithm>
#include <ranges>

#include "common/json_fields.h"
#include "common/saturating.h"
#include "common/split_util.h"
#include "engine/core/engine.h"
#include "nuvolo/ads/ad_const.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"

namespace sumweave::Nuvolo {
namespace {

constexpr size_t kMaxLaunches = 10;

}  // namespace

void RewardedAdCacheLayer::ReadFields(JsonFields& fields) {
  fields.Read("session_count", session_count);
  fields.Read("min_threshold", min_threshold);
  fields.Read("max_threshold", max_threshold);
  fields.Read("cache_size", cache_size);
  // A negative size is turned down; zero passes.
  if (cache_size < 0) fields.Reject("cache_size");
}

void RewardedHistory::StartSession() {
  Prefs().DeleteKey(AdConst::SESSION_REWARDED_COUNT);
  if (!Load()) return;
  m_SessionRewardedAdList.push_back(0);
  Prefs().SetInt(AdConst::SESSION_REWARDED_COUNT, 0);
  Save();
}

void RewardedHistory::CountImpression() {
  if (!Prefs().HasKey(AdConst::SESSION_REWARDED_COUNT)) return StartSession();
  if (!Load() || m_SessionRewardedAdList.empty()) return;
  m_SessionRewardedAdList.back() = SaturatingAdd(m_SessionRewardedAdList.back(), 1);
  IncrementCounter(AdConst::SESSION_REWARDED_COUNT);
  Save();
}

// Reads the text once: a list already in memory wins over the stored one. The counts are gathered
// in a local vector, so a part that is no number leaves the member empty, and the callers return
// before Save could overwrite the text. "3-0-5" becomes 3, 0, 5.
bool RewardedHistory::Load() {
  const std::string stored = Prefs().GetString(EventConst::REWARDED_COUNT_KEY);
  if (!m_SessionRewardedAdList.empty() || stored.empty()) return true;

  std::vector<int> counts;
  for (const std::string_view part : SplitUtil::SplitViews(stored, '-', /*removeEmpty=*/false)) {
    const auto count = ParseInt(part);
    if (!count) return false;
    counts.push_back(*count);
  }
  m_SessionRewardedAdList = std::move(counts);
  return true;
}

void RewardedHistory::Save() {
  auto& counts = m_SessionRewardedAdList;
  // With 11 counts, end minus 10 is the second entry, so just the oldest one goes.
  if (counts.size() > kMaxLaunches) counts.erase(counts.begin(), counts.end() - kMaxLaunches);
  const std::string text = fmt::to_string(fmt::join(counts, "-"));
  Prefs().SetString(EventConst::REWARDED_COUNT_KEY, text);
  NuvoLogger::Log("Rewarded history: " + text);
}

int RewardedHistory::BusiestEarlierLaunch(int launchCount) const {
  // Reversing puts this launch first, and drop(1) skips it because it is still being counted. For
  // 3, 0, 5, 1 and a launchCount of 2, the counts looked at are 5 and 0, so the result is 5. A
  // launchCount below 1 is treated as 1, and without earlier launches the result is 0.
  const auto earlier = m_SessionRewardedAdList | std::views::reverse | std::views::drop(1);
  int busiest = 0;
  for (const int count : earlier | std::views::take(std::max(launchCount, 1)))
    busiest = std::max(busiest, count);
  return busiest;
}

int RewardedHistory::CacheMax() {
  namespace Remote = FirebaseRemoteConfig;
  // Zero stands for "not chosen yet", so a chosen size of 0 is worked out again on the next call.
  if (m_CacheRewardedAdMaxSize != 0) return m_CacheRewardedAdMaxSize;

  m_CacheRewardedAdMaxSize = Remote::GetCountValue(Remote::rewarded_ad_cache_max, kDefaultRewardedAdCacheMax);
  const auto layers =
      ParseJsonList<RewardedAdCacheLayer>(Remote::GetStringValue(Remote::rewarded_ad_user_layer, ""));
  for (const RewardedAdCacheLayer& layer : layers.value.value_or(std::vector<RewardedAdCacheLayer>())) {
    const int busiest = BusiestEarlierLaunch(layer.session_count);
    NuvoLogger::Log(fmt::format("maxSize: {}, min_threshold: {}, max_threshold: {}", busiest,
                                layer.min_threshold, layer.max_threshold));
    // Both thresholds are inclusive and the first layer that fits wins, so the order in the
    // configuration matters. If none fits, the size read above stays.
    if (layer.min_threshold <= busiest && busiest <= layer.max_threshold) {
      m_CacheRewardedAdMaxSize = layer.cache_size;
      break;
    }
  }
  NuvoLogger::Log(fmt::format("cacheRewardedAdMaxSize: {}", m_CacheRewardedAdMaxSize));
  return m_CacheRewardedAdMaxSize;
}

}  // namespace sumweave::Nuvolo
