#pragma once

#include <cstdint>
#include <vector>

namespace sumweave {
class JsonFields;
}

namespace sumweave::Nuvolo {

// A player whose busiest of the last `session_count` launches lies between the thresholds gets `cache_size`.
struct RewardedAdCacheLayer {
  void ReadFields(JsonFields& fields);

  int session_count = 3;
  int min_threshold = 0;
  int max_threshold = INT32_MAX;
  int cache_size = 4;
};

// How many rewarded videos were watched in each of the last launches, and the cache size that suits that. A
// stored history that does not read is left as it is.
class RewardedHistory {
 public:
  void StartSession();
  void CountImpression();
  // Fixed for the rest of the launch once it is above 0.
  int CacheMax();

 private:
  bool Load();
  void Save();
  int BusiestEarlierLaunch(int launchCount) const;

  // Oldest first; the last is this launch.
  std::vector<int> m_SessionRewardedAdList;
  int m_CacheRewardedAdMaxSize = 0;
};

}  // namespace sumweave::Nuvolo
