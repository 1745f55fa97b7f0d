/*
 * Writes app events to the shared analytics log and answers start-up and deferred-link requests
 * from the script. Purchases and activations become ordinary app events, so they all reach the log
 * through LogAppEvent.
 */
#include "services/local/local_social.h"

#include "common/number_text.h"

namespace sumweave {

void LocalSocial::Init(std::function<void()> onFinished) {
  Later([this, onFinished] {
    // The script is read when this runs, not when Init is called.
    m_IsInitialized = !script.failsToStart;
    Call(onFinished);
  });
}

void LocalSocial::FetchDeferredLink(std::function<void(const DeferredLink&)> onFetched) {
  // The link, by contrast, is copied at the time of the call.
  Answer(std::move(onFetched), script.link);
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const ServiceParams& params) {
  ServiceParams all = params;
  // Appended after the caller's parameters, without replacing one of the same name.
  if (valueToSum) all.emplace_back("_valueToSum", WidenAsWritten(*valueToSum));
  m_Log.Write("social", name, all);
}

void LocalSocial::LogPurchase(double price, const std::string& currency, const ServiceParams& params) {
  ServiceParams all = params;
  all.emplace_back("fb_currency", currency);
  LogAppEvent("fb_mobile_purchase", static_cast<float>(price), all);
}

}  // namespace sumweave
