#pragma once

#include <functional>
#include <span>
#include <string>

#include "nuvolo/analytics/analytics_platform.h"
#include "nuvolo/analytics/event_params.h"

namespace sumweave::Nuvolo {
class FacebookPlatform;
}

// The one door for analytics: every call goes to each back end that has started. Until the analytics service
// is ready, events and user properties wait in the preference store and everything else is dropped.
namespace sumweave::Nuvolo::AnalyticsManager {

// Once for each launch; a later call is ignored. The callback never runs if the service fails to start.
void Initialize(std::function<void()> onInitializeComplete);
bool IsInitialized();

void SendEvent(const std::string& eventName, const EventParams& parameters = {});
void SendEvent(const std::string& eventName, const std::string& eventParam, const ParamValue& param);
// The value, if there is one, goes under the name "param".
void SendEvent(const std::string& eventName, const std::convertible_to<ParamValue> auto& param) {
  const ParamValue value = param;
  SendEvent(eventName, value.IsNone() ? EventParams() : EventParams{{"param", value}});
}
void UserProperty(const std::string& name, const std::string& value);

void SetUserId(const std::string& userId);
void SendException(const std::string& message);
void EarnVirtualCurrency(const VirtualCurrencyRecord& record);
void SpendVirtualCurrency(const VirtualCurrencyRecord& record);
void Purchase(const PurchaseRecord& purchase);

void LevelComplete(int levelId);
void SetABUserProperty(const std::string& name, const std::string& param, const std::string& value);

// Null before `Initialize`.
FacebookPlatform* FB();
// The back ends that have started, in that order.
std::span<AnalyticsPlatform* const> Platforms();

template <class Platform>
Platform* GetAnalyticsPlatform() {
  for (AnalyticsPlatform* platform : Platforms()) {
    if (auto* match = dynamic_cast<Platform*>(platform)) return match;
  }
  return nullptr;
}

}  // namespace sumweave::Nuvolo::AnalyticsManager
