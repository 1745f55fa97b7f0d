/*
 * Forwards each static call to the matching event on one shared hub object, where the subscribed
 * handlers run before the call returns. Notifications ignore whether anybody was listening. The
 * two queries hand a local object to their subscriber by reference and return what it filled in,
 * and the privacy dialog falls back to running its callback.
 */
#include "nuvolo/events/nuvo_event_handler.h"

#include "engine/core/registry.h"

namespace sumweave::Nuvolo {

NuvoEventHandler& NuvoEventHandler::Instance() { return PerLaunch<NuvoEventHandler>(); }

void NuvoEventHandler::TrackEvent(const std::string& token) { Instance().OnTrackEvent.Raise(token); }

void NuvoEventHandler::TrackRevenueEvent(const std::string& token, const std::string& currency,
                                         double value) {
  Instance().OnTrackRevenueEvent.Raise(token, currency, value);
}

void NuvoEventHandler::AdTrackEvent(const AdImpression& impression) {
  Instance().OnAdTrackEvent.Raise(impression);
}

void NuvoEventHandler::PurchaseTrackEvent(const PurchaseRecord& purchase) {
  Instance().OnPurchaseTrackEvent.Raise(purchase);
}

void NuvoEventHandler::SubscriptionTrackEvent(const SubscriptionRecord& subscription) {
  Instance().OnSubscriptionTrackEvent.Raise(subscription);
}

void NuvoEventHandler::ShowRateReviewFlowEvent() { Instance().OnShowRateReviewFlowEvent.Raise(); }

void NuvoEventHandler::ShowAppUpgradeFlowEvent() { Instance().OnShowAppUpgradeFlowEvent.Raise(); }

void NuvoEventHandler::ShowPrivacyPolicyFlowEvent(const Action& callback) {
  // Raise is false both without subscribers and with more than the limit. Once it is true, the
  // callback is left entirely to the subscriber, and the flow waits until it is run.
  if (!Instance().OnShowPrivacyPolicyFlowEvent.Raise(callback)) Call(callback);
}

EventParams NuvoEventHandler::GetPublicParams() {
  EventParams params;
  // The limit of this event is 1, so with two subscribers neither is called and the parameters
  // come back as empty as with none.
  Instance().OnPublicParamsEvent.Raise(params);
  return params;
}

RemoteDefaults NuvoEventHandler::DefaultRemoteConfigEvent() {
  RemoteDefaults defaults;
  // As with the public parameters, no subscriber or a second one leaves the defaults unfilled.
  Instance().OnDefaultRemoteConfigEvent.Raise(defaults);
  return defaults;
}

void NuvoEventHandler::AttributionChangeEvent(const Attribution& attributionDict) {
  Instance().OnAttributionEvent.Raise(attributionDict);
}

void NuvoEventHandler::MessageInitializedEvent() { Instance().OnMessageInitializedEvent.Raise(); }

void NuvoEventHandler::RemoteConfigInitializedEvent() { Instance().OnRemoteConfigInitializedEvent.Raise(); }

void NuvoEventHandler::RemoteConfigDataFetchedEvent(bool success) {
  Instance().OnRemoteConfigDataFetchedEvent.Raise(success);
}

void NuvoEventHandler::RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList) {
  Instance().OnRemoteConfigUpdatedEvent.Raise(updatedList);
}

}  // namespace sumweave::Nuvolo
