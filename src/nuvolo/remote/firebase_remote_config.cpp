/*
 * Brings the remote configuration into force in steps: register the defaults, fetch, activate,
 * announce. Each step starts from the callback of the one before, and FetchProgress carries the
 * launch's state between them. A failed fetch is tried again up to a limit, after which the end is
 * announced all the same, so nobody waits forever on a bad result. Server-side updates come
 * through a separate listener that activates them without touching that state. The getters ask the
 * service directly and can be called at any stage.
 */
#include "nuvolo/remote/firebase_remote_config.h"

#include "common/number_text.h"
#include "engine/core/engine.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/remote/publisher_defaults.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/status_manager.h"
#include "services/remote_config_service.h"

namespace sumweave::Nuvolo::FirebaseRemoteConfig {
namespace {

constexpr int kMaxFetchTries = 3;

struct FetchProgress {
  bool isFetching = false;
  bool isFetched = false;
  int retryCount = 0;
};

FetchProgress& Progress() { return PerLaunch<FetchProgress>(); }
RemoteConfigService& Remote() { return Service<RemoteConfigService>(); }
void Log(std::string_view message) { NuvoLogger::Log(TAG, message); }

void LogAllValues(std::string_view prefix) {
  // Checked first, as the loop below reads each key from the service.
  if (!NuvoLogger::IsVerboseLoggingEnabled()) return;
  for (const std::string& key : Remote().Keys())
    Log(fmt::format("{}{}: {}", prefix, key, GetStringValue(key, "")));
}

std::string_view Describe(FetchTaskEnd end) {
  switch (end) {
    case FetchTaskEnd::Canceled: return "Fetch canceled.";
    case FetchTaskEnd::Faulted: return "Fetch encountered an error.";
    default: return "Fetch completed successfully!";
  }
}

std::string DescribeFailure(const FetchResult& result) {
  switch (result.status) {
    case FetchStatus::Pending: return "Latest Fetch call still pending.";
    case FetchStatus::Invalid: return "Fetch failed for Invalid";
    case FetchStatus::Throttled: return "Fetch throttled until " + result.throttledUntil;
    default: return "Fetch failed for unknown reason";
  }
}

// The handlers run while isFetching is still set, so an Initialization called from one of them
// returns at once. They also still see IsRemoteConfigFetched as false.
void EndFetch(bool isActivated) {
  NuvoEventHandler::RemoteConfigDataFetchedEvent(isActivated);
  if (isActivated) EventManager::OnConfigUpdated();
  Progress().isFetched = true;
  Progress().isFetching = false;
}

void ActivateFetched(const std::string& fetchTime) {
  Log("Before ActiveAsync.");
  // A failed activation also ends the fetch and is not tried again. The time is copied into the
  // callback, which may run after the fetch result is gone.
  Remote().Activate([fetchTime](bool succeeded) {
    EndFetch(succeeded);
    if (!succeeded) return Log("The fetched values could not be activated.");
    Log(fmt::format("Remote data loaded and ready for use. Last fetch time {}.", fetchTime));
    LogAllValues("ActivateAsync ");
  });
  Log("After ActiveAsync.");
}

// Declared ahead because OnFetched and FetchDataAsync call each other.
void FetchDataAsync();

void OnFetched(const FetchResult& result) {
  Log(Describe(result.taskEnd));
  // The status decides what follows; taskEnd is just logged.
  const bool succeeded = result.status == FetchStatus::Success;
  if (succeeded) {
    ActivateFetched(result.fetchTime);
  } else {
    Log(DescribeFailure(result));
  }
  LogAllValues("");

  if (succeeded) return;
  // Counts tries, not repeats: failures one and two fetch again, and the third ends the fetch.
  if (++Progress().retryCount >= kMaxFetchTries) return EndFetch(/*isActivated=*/false);
  FetchDataAsync();
}

void FetchDataAsync() {
  // Set here and not inside the lambda, so that time spent until OnNetwork runs the fetch also
  // counts as fetching.
  Progress().isFetching = true;
  const auto fetch = [] {
    Log("Fetching data...");
    Remote().Fetch(OnFetched);
  };
  StatusManager::OnNetwork(StatusManager::LaunchOwner(), fetch);
}

void ConfigUpdateListenerEventHandler(const ConfigUpdate& update) {
  if (update.error) return Log("Error occurred while listening: " + *update.error);
  Log(fmt::format("Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
  // The event waits for the activation, so its handlers read the new values. The keys are copied
  // because the callback may outlive `update`.
  Remote().Activate([keys = update.updatedKeys](bool succeeded) {
    if (!succeeded) return Log("The updated values could not be activated.");
    NuvoEventHandler::RemoteConfigUpdatedEvent(keys);
    LogAllValues("UpdatedKeys ");
  });
}

// Overwrites keys already present, so the layer added last wins. Values are kept as text: 8
// becomes "8" and true becomes "true".
void AddDefaults(RemoteConfigService::Values& values, const RemoteDefaults& defaults) {
  for (const auto& [key, value] : defaults) {
    values[key] = std::visit([](const auto& typed) { return fmt::to_string(typed); }, value);
  }
}

// Three cases differ. With a default of 3, GetLongValue gives 5 for "5", 3 for a text that is no
// number, and 0 when the service has no value for the key.
template <class T, class Parse>
T GetValue(std::string_view key, T defaultValue, Parse parse) {
  // Find may return null, which is handled here, so the getters also work without a registered
  // service.
  const RemoteConfigService* service = TheRegistry().Find<RemoteConfigService>();
  if (!service) return defaultValue;
  const std::optional<std::string> text = service->GetValue(key);
  return text ? parse(*text).value_or(std::move(defaultValue)) : T();
}

}  // namespace

void Initialization() {
  if (Progress().isFetching) return;

  const RemoteDefaults gameDefaults = NuvoEventHandler::DefaultRemoteConfigEvent();
  // These see only what earlier launches left with the service, so an install's first launch sends none.
  // Campaigns are tuned to that.
  EventManager::TriggerRemoteConfigEvents();

  RemoteConfigService::Values defaults;
  // The publisher's layer goes in first so that the game can override it: a game default of false
  // for banner_enable beats the publisher's true.
  AddDefaults(defaults, PublisherDefaults());
  AddDefaults(defaults, gameDefaults);
  // The fetch starts from this callback, so the defaults are in place before any fetched value is
  // activated over them.
  Remote().SetDefaults(std::move(defaults), [] {
    Log("Set defaults value finished.");
    NuvoEventHandler::RemoteConfigInitializedEvent();
    FetchDataAsync();
  });
  Remote().SetUpdateListener(ConfigUpdateListenerEventHandler);
}

bool IsRemoteConfigFetched() { return Progress().isFetched; }

std::string GetStringValue(std::string_view key, std::string_view defaultValue) {
  // This conversion cannot fail, so for texts the default is used only when there is no service.
  return GetValue(key, std::string(defaultValue),
                  [](const std::string& text) { return std::optional(text); });
}

int64_t GetLongValue(std::string_view key, int64_t defaultValue) {
  return GetValue(key, defaultValue, ParseInt64);
}

bool GetBoolValue(std::string_view key, bool defaultValue) { return GetValue(key, defaultValue, ParseBool); }

double GetDoubleValue(std::string_view key, double defaultValue) {
  return GetValue(key, defaultValue, ParseDouble);
}

int GetCountValue(std::string_view key, int defaultValue) {
  // A key without a value gives 0, which passes as a valid count. With a default of 8, "-1" gives
  // 8.
  const int count = GetValue(key, defaultValue, ParseInt);
  return count < 0 ? defaultValue : count;
}

// The defaults passed by these getters, apart from TopAdConfig, match those in PublisherDefaults,
// so a missing service reads like a silent server. Change both places together.
std::string tROAS() { return GetStringValue(aeo_troas, kDefaultTroasRules); }
std::string tCPA() { return GetStringValue(aeo_tcpa, ""); }
std::string Accrue() { return GetStringValue(count_event_config, kDefaultCountRules); }
std::string Session() { return GetStringValue(session_event_config, kDefaultSessionRules); }
std::string Impression() { return GetStringValue(impression_event_config, ""); }
std::string Active() { return GetStringValue(active_event_config, kDefaultActiveRule); }
// Read as a count, so a negative value from the server falls back to the default.
int64_t FullscreenIAP() { return GetCountValue(daily_fullscreen_iap, kDefaultFullscreenIAP); }
bool IsBannerEnabled() { return GetBoolValue(banner_enable, true); }
// PublisherDefaults registers the settings' own text for this key, so "" is the answer only when
// there is no service.
std::string TopAdConfig() { return GetStringValue(top_ads_config, ""); }
std::string DistributionConfig() { return GetStringValue(app_distribution_config, ""); }
std::string UpgradeConfig() { return GetStringValue(app_upgrade_config, ""); }
// Unlike FullscreenIAP, this lets a negative value through.
int64_t RewardedAdCsConfig() { return GetLongValue(rewarded_ad_cs_config, kDefaultRewardedAdCsConfig); }
bool IsSingleInterstitialId() { return GetBoolValue(ads_single_interstitial_test, false); }
bool IsSingleRewardedId() { return GetBoolValue(ads_single_rewarded_test, false); }

}  // namespace sumweave::Nuvolo::FirebaseRemoteConfig
