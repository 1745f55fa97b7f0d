/*
 * Builds the whole set of local services as one object and publishes each under its interface, so
 * that the app's calls and a test's scripts reach the same instances. Install needs an engine that
 * already has a host, since it reads the data directory from there.
 */
#include "services/local/local_services.h"

namespace sumweave {

// The members that take `log` get it from their default initializers, which works because `log` is
// declared before them.
LocalServices::LocalServices(const std::filesystem::path& dataDir)
    : log(dataDir / "analytics.jsonl"), remoteConfig(dataDir), store(dataDir) {}

LocalServices& LocalServices::Install() {
  Registry& registry = TheRegistry();
  // Adopted before anything is published, so the registry already keeps alive what the views below
  // refer to.
  LocalServices& services = registry.Adopt(std::make_shared<LocalServices>(Engine::Get().GetHost().dataDir));
  registry.Publish<AnalyticsService>(services.analytics);
  registry.Publish<SocialService>(services.social);
  registry.Publish<AttributionService>(services.attribution);
  registry.Publish<RemoteConfigService>(services.remoteConfig);
  registry.Publish<StoreService>(services.store);
  registry.Publish<ConsentService>(services.consent);
  registry.Publish<PushService>(services.push);
  registry.Publish<WebViewService>(services.webView);
  registry.Publish<AdMediationService>(services.ads.mediation);
  registry.Publish<AdBiddingService>(services.ads.bidding);
  registry.Publish<NuvoMaxAdsManager>(services.ads.library);
  return services;
}

}  // namespace sumweave
