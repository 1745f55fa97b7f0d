/*
 * Passes each analytics call on to the back ends that have joined `platforms`. `Initialize` starts
 * both back ends, but the Firebase one alone moves the phase to `Initialized`, and until then
 * `Broadcast` does nothing. Events and user properties sent earlier go to `AnalyticsCache` and are
 * replayed through the same public functions once the phase changes. The state is one `FanOut` for
 * each launch.
 */
#include "nuvolo/analytics/analytics_manager.h"

#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_cache.h"
#include "nuvolo/analytics/facebook_platform.h"
#include "nuvolo/analytics/firebase_platform.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo::AnalyticsManager {
namespace {

enum class Phase { Idle, Initializing, Initialized };

// `platforms` points at the two members beside it, so this object must stay where it is and not be
// copied.
struct FanOut {
  Phase phase = Phase::Idle;
  FirebasePlatform firebase;
  FacebookPlatform facebook;
  std::vector<AnalyticsPlatform*> platforms;
};

FanOut& State() { return PerLaunch<FanOut>(); }

// The operation's parameter types and the argument types are deduced as separate packs, so they
// need not match exactly.
template <class... Params, class... Args>
void Broadcast(void (AnalyticsPlatform::*operation)(Params...), const Args&... args) {
  if (!IsInitialized()) return;
  for (AnalyticsPlatform* platform : Platforms()) (platform->*operation)(args...);
}

// Each list is taken out of the store before its first entry is sent. The phase must already be
// `Initialized`, or the entries would go straight back into the cache.
void ReplayCache() {
  for (const auto& [name, parameters] : AnalyticsCache::TakeEvents()) SendEvent(name, parameters);
  for (const auto& [name, value] : AnalyticsCache::TakeProperties()) UserProperty(name, value);
}

}  // namespace

void Initialize(std::function<void()> onInitializeComplete) {
  FanOut& state = State();
  // A call during `Initializing` is ignored too, and its callback is dropped.
  if (state.phase != Phase::Idle) return;
  state.phase = Phase::Initializing;
  StatusManager::SessionStart();

  state.firebase.Init([&state, onInitializeComplete] {
    // The order matters: the back end joins and the phase changes before the replay, so that
    // cached entries reach it, and the caller is told last.
    state.platforms.push_back(&state.firebase);
    state.phase = Phase::Initialized;
    ReplayCache();
    Call(onInitializeComplete);
  });
  // This back end may join before or after the replay. If it joins after, it gets only the calls
  // made from then on.
  state.facebook.Init([&state] { state.platforms.push_back(&state.facebook); });
}

bool IsInitialized() { return State().phase == Phase::Initialized; }

void SendEvent(const std::string& eventName, const EventParams& parameters) {
  if (!IsInitialized()) return AnalyticsCache::CacheEvent({eventName, parameters});
  Broadcast(&AnalyticsPlatform::SendEvent, eventName, parameters);
}

void SendEvent(const std::string& eventName, const std::string& eventParam, const ParamValue& param) {
  SendEvent(eventName, {{eventParam, param}});
}

void UserProperty(const std::string& name, const std::string& value) {
  if (!IsInitialized()) return AnalyticsCache::CacheUserProperty({name, value});
  Broadcast(&AnalyticsPlatform::UserProperty, name, value);
}

void SetUserId(const std::string& userId) { Broadcast(&AnalyticsPlatform::SetUserId, userId); }

void SendException(const std::string& message) { Broadcast(&AnalyticsPlatform::SendException, message); }

void EarnVirtualCurrency(const VirtualCurrencyRecord& record) {
  Broadcast(&AnalyticsPlatform::EarnVirtualCurrency, record);
}

void SpendVirtualCurrency(const VirtualCurrencyRecord& record) {
  Broadcast(&AnalyticsPlatform::SpendVirtualCurrency, record);
}

void Purchase(const PurchaseRecord& purchase) { Broadcast(&AnalyticsPlatform::Purchase, purchase); }

void LevelComplete(int levelId) { EventManager::HandleLevelSuccessEvent(levelId); }

void SetABUserProperty(const std::string& name, const std::string& param, const std::string& value) {
  EventManager::ABUserProperty(name, param, value);
}

// Once `Initialize` has begun this is not null, even if the social service has not started.
FacebookPlatform* FB() { return State().phase == Phase::Idle ? nullptr : &State().facebook; }

std::span<AnalyticsPlatform* const> Platforms() { return State().platforms; }

}  // namespace sumweave::Nuvolo::AnalyticsManager
