/*
 * Sends events, user data and exceptions to the analytics service once its dependencies have been
 * checked. `Init` starts that check, and `m_IsInit` stays false until it succeeds; calls before
 * that are dropped here, since waiting is left to `AnalyticsManager`. Purchases and currency
 * records are turned into events and pass through `SendEvent`, so they too get the public
 * parameters and are counted.
 */
#include "nuvolo/analytics/firebase_platform.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/utf8.h"
#include "nuvolo/analytics/analytics_preference.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/push/firebase_message.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/status_const.h"
#include "services/analytics_service.h"

namespace sumweave::Nuvolo {
namespace {

constexpr char kFirebaseTag[] = "FirebasePlatform";
constexpr std::string_view kEventsWithoutPublicParams[] = {"analytic_referrer", "af_attribution",
                                                           "trafficsource"};
// 1 would be a carrier's data network, which a desktop cannot tell from any other.
constexpr int kNoNetwork = 0;
constexpr int kLocalNetwork = 2;

AnalyticsService& Analytics() { return Service<AnalyticsService>(); }

// The listed attribution events go without public parameters. For the others, a network state or
// version that the game already supplies is kept.
EventParams PublicParamsOf(std::string_view eventName) {
  if (std::ranges::count(kEventsWithoutPublicParams, eventName) > 0) return {};
  EventParams params = NuvoEventHandler::GetPublicParams();
  params.SetIfAbsent("network_state", TheDevice().IsOnline() ? kLocalNetwork : kNoNetwork);
  params.SetIfAbsent("sdk_version", StatusConst::SDKVersion);
  return params;
}

// Reaching the limit is allowed: 25 parameters pass without a log entry, 26 do not.
void LogExcess(size_t amount, size_t limit) {
  if (amount <= limit) return;
  NuvoLogger::LogError(kFirebaseTag,
                       fmt::format("Event params is {}, more than the limit {}", amount, limit));
}

// Writes a line such as `FirebasePlatform: win. params:  [a: 1], [b: 2]`, with the event's own
// parameters first. Both lists count towards the limit, so 20 own and 6 public ones exceed it.
void LogEvent(const std::string& eventName, const EventParams& own, const EventParams& publicParams) {
  std::vector<std::string> pairs;
  for (const EventParams* params : {&own, &publicParams}) {
    for (const auto& [name, value] : *params) {
      const std::string text = value.Text();
      // Length is measured on the decoded text, not in bytes, so a letter that takes two bytes in
      // UTF-8 is not counted twice.
      LogExcess(DecodeUtf8(text).size(), FirebasePlatform::kMaxValueLength);
      pairs.push_back(fmt::format(" [{}: {}]", name, text));
    }
  }
  LogExcess(pairs.size(), FirebasePlatform::kMaxParamCount);
  NuvoLogger::Log(fmt::format("FirebasePlatform: {}{}{}", eventName,
                              pairs.empty() ? "" : ". params: ", fmt::join(pairs, ",")));
}

EventParams CurrencyParams(const VirtualCurrencyRecord& record) {
  return {{"virtual_currency_name", record.currency},
          {"value", record.value},
          {"cart", record.cart},
          {"type", record.type}};
}

}  // namespace

void FirebasePlatform::Init(std::function<void()> onInitializeComplete) {
  // The flag is set only when the check succeeds, so `Init` can be called again after a failure.
  if (m_IsInit) return;
  // The callback uses `this`, so the platform must outlive the check. `AnalyticsManager` keeps it
  // in its state for the launch.
  Analytics().CheckDependencies(Guard([this, onInitializeComplete](DependencyStatus status) {
    // Any other status ends the start here: the flag stays false and the caller's callback does
    // not run.
    if (status != DependencyStatus::Available) {
      return NuvoLogger::Log(kFirebaseTag,
                             fmt::format("Could not resolve all dependencies: {}", EnumName(status)));
    }
    InitializeFirebase();
    Call(onInitializeComplete);
  }));
}

void FirebasePlatform::InitializeFirebase() {
  // From here on the send methods pass calls to the service.
  m_IsInit = true;
  Analytics().EnableCollection();
  Analytics().ReportUncaughtExceptionsAsFatal();
  NuvoLogger::Log(kFirebaseTag, "Initialized with app id " + Analytics().AppId());
  FirebaseMessage::Initialize();
}

void FirebasePlatform::SendEvent(const std::string& eventName, const EventParams& parameters) {
  if (!m_IsInit) return;
  const EventParams publicParams = PublicParamsOf(eventName);
  // The limits are checked inside `LogEvent`, so they are reported only while verbose logging is
  // on.
  if (NuvoLogger::IsVerboseLoggingEnabled()) LogEvent(eventName, parameters, publicParams);

  ServiceParams allParams = publicParams.ForService();
  // The event's own parameters follow the public ones. The lists are joined without comparing
  // names, so a name in both is passed twice, with the event's own value last.
  std::ranges::move(parameters.ForService(), std::back_inserter(allParams));
  // Counted under the name as sent, so a purchase raises the count of "purchase". Events dropped
  // above are not counted.
  AnalyticsPreference::SetEventCount(eventName);
  Analytics().LogEvent(eventName, allParams);
}

void FirebasePlatform::Purchase(const PurchaseRecord& purchase) {
  SendEvent("purchase", {{"item_id", purchase.productId},
                         {"item_name", purchase.productName},
                         {"value", purchase.price},
                         {"currency", purchase.currency},
                         {"transaction_id", purchase.transactionId},
                         {"cart", purchase.cart}});
}

void FirebasePlatform::SetUserId(const std::string& userId) {
  if (m_IsInit) Analytics().SetUserId(userId);
}

void FirebasePlatform::UserProperty(const std::string& name, const std::string& value) {
  if (!m_IsInit) return;
  NuvoLogger::Log("FirebasePlatform UserProperty :  " + name + " = " + value);
  Analytics().SetUserProperty(name, value);
}

void FirebasePlatform::EarnVirtualCurrency(const VirtualCurrencyRecord& record) {
  SendEvent("earn_virtual_currency", CurrencyParams(record));
}

void FirebasePlatform::SpendVirtualCurrency(const VirtualCurrencyRecord& record) {
  SendEvent("spend_virtual_currency", CurrencyParams(record));
}

void FirebasePlatform::SendException(const std::string& message) {
  if (m_IsInit) Analytics().ReportException(message);
}

}  // namespace sumweave::Nuvolo
