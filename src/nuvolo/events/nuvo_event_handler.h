#pragma once

#include <map>
#include <string>
#include <vector>

#include "nuvolo/analytics/analytics_platform.h"
#include "nuvolo/analytics/event_params.h"
#include "nuvolo/events/hub_event.h"
#include "nuvolo/remote/remote_defaults.h"

namespace sumweave::Nuvolo {

struct AdImpression {
  std::string unitId;
  std::string adType;
  double revenue = 0;
  std::string network;
  std::string placement;
};

struct SubscriptionRecord {
  std::string price;
  std::string currency;
  std::string transactionId;
  std::string receipt;
};

// The "campaign", "adset" and "ad" that led to the install.
using Attribution = std::map<std::string, std::string>;

// The hub through which the publisher layer talks to the game and to attribution without knowing either.
// Listeners subscribe to the members of `Instance()`; the layer calls the static functions.
class NuvoEventHandler {
 public:
  static NuvoEventHandler& Instance();

  static void TrackEvent(const std::string& token);
  static void TrackRevenueEvent(const std::string& token, const std::string& currency, double value);
  static void AdTrackEvent(const AdImpression& impression);
  static void PurchaseTrackEvent(const PurchaseRecord& purchase);
  static void SubscriptionTrackEvent(const SubscriptionRecord& subscription);
  static void ShowRateReviewFlowEvent();
  static void ShowAppUpgradeFlowEvent();
  // Runs the callback itself when the event is not raised, so that start-up never waits for nobody.
  static void ShowPrivacyPolicyFlowEvent(const Action& callback);
  static EventParams GetPublicParams();
  static RemoteDefaults DefaultRemoteConfigEvent();
  static void AttributionChangeEvent(const Attribution& attributionDict);
  static void MessageInitializedEvent();
  static void RemoteConfigInitializedEvent();
  static void RemoteConfigDataFetchedEvent(bool success);
  static void RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList);

  HubEvent<const std::string&> OnTrackEvent{"OnTrackEvent"};
  // The token, the currency and the value.
  HubEvent<const std::string&, const std::string&, double> OnTrackRevenueEvent{"OnTrackRevenueEvent"};
  HubEvent<const AdImpression&> OnAdTrackEvent{"OnAdTrackEvent"};
  HubEvent<const PurchaseRecord&> OnPurchaseTrackEvent{"OnPurchaseTrackEvent"};
  HubEvent<const SubscriptionRecord&> OnSubscriptionTrackEvent{"OnSubscriptionTrackEvent"};
  HubEvent<> OnShowRateReviewFlowEvent{"OnShowRateReviewFlowEvent"};
  HubEvent<> OnShowAppUpgradeFlowEvent{"OnShowAppUpgradeFlowEvent"};
  // The subscriber runs the action once the player has confirmed.
  HubEvent<const Action&> OnShowPrivacyPolicyFlowEvent{"OnShowPrivacyPolicyFlowEvent"};
  // Each of these two takes a single subscriber, which fills what it is handed.
  HubEvent<EventParams&> OnPublicParamsEvent{"OnPublicParamsEvent", 1};
  HubEvent<RemoteDefaults&> OnDefaultRemoteConfigEvent{"OnDefaultRemoteConfigEvent", 1};
  HubEvent<const Attribution&> OnAttributionEvent{"OnAttributionEvent"};
  HubEvent<> OnMessageInitializedEvent{"OnMessageInitializedEvent"};
  HubEvent<> OnRemoteConfigInitializedEvent{"OnRemoteConfigInitializedEvent"};
  // True when fetched values were activated.
  HubEvent<bool> OnRemoteConfigDataFetchedEvent{"OnRemoteConfigDataFetchedEvent"};
  HubEvent<const std::vector<std::string>&> OnRemoteConfigUpdatedEvent{"OnRemoteConfigUpdatedEvent"};
};

}  // namespace sumweave::Nuvolo
