/*
 * A social service whose outcome is set by a script and whose events end up in an analytics log
 * shared with other services. It reports itself as initialized only once the action deferred by
 * Init has run without a scripted failure.
 */
#pragma once

#include "services/local/analytics_log.h"
#include "services/local/local_service.h"
#include "services/social_service.h"

namespace sumweave {

// Stands in for the social network's app events.
class LocalSocial final : public LocalService, public SocialService {
 public:
  // Keeps a reference, so the log must outlive this object.
  explicit LocalSocial(AnalyticsLog& log) : m_Log(log) {}

  void Init(std::function<void()> onFinished) override;
  bool IsInitialized() const override { return m_IsInitialized; }
  std::string AppId() const override { return TheDevice().Facts().appIdentifier; }
  // Has no sum, so the logged event carries no "_valueToSum".
  void ActivateApp() override { LogAppEvent("fb_mobile_activate_app", std::nullopt, {}); }
  void FetchDeferredLink(std::function<void(const DeferredLink&)> onFetched) override;

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const ServiceParams& params) override;
  void LogPurchase(double price, const std::string& currency, const ServiceParams& params) override;

  struct Script {
    // Init still calls `onFinished` when this is set.
    bool failsToStart = false;
    DeferredLink link;
  } script;

 private:
  AnalyticsLog& m_Log;
  bool m_IsInitialized = false;
};

}  // namespace sumweave
