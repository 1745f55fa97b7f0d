#pragma once

#include <filesystem>

#include "services/local/ads/local_ad_services.h"
#include "services/local/analytics_log.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_consent.h"
#include "services/local/local_push.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_social.h"
#include "services/local/local_store.h"
#include "services/local/local_web_view.h"

namespace sumweave {

// A stand-in for every outside service. The app hands them their views; a test fills in their scripts.
struct LocalServices {
  // Makes them the services of this launch, which then owns them.
  static LocalServices& Install();

  explicit LocalServices(const std::filesystem::path& dataDir);

  AnalyticsLog log;
  LocalAnalytics analytics{log};
  LocalSocial social{log};
  LocalAttribution attribution{log};
  LocalRemoteConfig remoteConfig;
  LocalStore store;
  LocalConsent consent;
  LocalPush push;
  LocalWebView webView;
  LocalAdServices ads;
};

}  // namespace sumweave
