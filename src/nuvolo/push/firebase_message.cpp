/*
 * Passes permission, listening and topic requests to the push service and logs what comes back.
 * Permission answers are also mapped to a PermissionResult for the caller, while the outcome of a
 * topic request goes to the log alone. Initialize attaches the listeners, marks the launch as
 * started and then raises the hub's event. The topic list is read from the preferences, not asked
 * of the service.
 */
#include "nuvolo/push/firebase_message.h"

#include "common/json_fields.h"
#include "engine/core/engine.h"
#include "nuvolo/events/nuvo_event_handler.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "services/push_service.h"

namespace sumweave::Nuvolo::FirebaseMessage {
namespace {

constexpr char kTopicsKey[] = "FCM_SubscribedTopics";

struct Listeners {
  bool areStarted = false;
};

PushService& Push() { return Service<PushService>(); }
void Log(std::string_view message) { NuvoLogger::Log(TAG, message); }

// Any answer other than Granted and Denied takes the default branch and is reported as
// DENIED_APP_OP.
std::pair<PermissionResult, std::string_view> ResultAndLogLine(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted: return {PermissionResult::GRANTED, "PermissionGranted"};
    case PermissionAnswer::Denied: return {PermissionResult::DENIED, "PermissionDenied"};
    default: return {PermissionResult::DENIED_APP_OP, "PermissionDeniedAndDontAskAgain"};
  }
}

// Whoever holds the token can address this device, so it stays out of the log.
void OnTokenReceived(const std::string& /*token*/) { Log("Received a registration token"); }

void OnMessageReceived(const PushMessage& message) {
  if (!message.from.empty()) Log("from: " + message.from + " to: " + message.to);
  if (!message.data.empty()) Log("data:");
  for (const auto& [key, value] : message.data) Log(key + ": " + value);
}

}  // namespace

void RequestPermission(std::function<void(PermissionResult)> callback) {
  // Serves both the immediate and the later answer, so both are logged and mapped alike. It holds
  // its own copy of the callback because the service may answer after this function has returned.
  const auto report = [callback](PermissionAnswer answer) {
    const auto [result, logLine] = ResultAndLogLine(answer);
    Log(logLine);
    Call(callback, result);
  };
  if (HasPermission()) return report(PermissionAnswer::Granted);
  Push().RequestPermission(PERMISSION_NOTIFICATIONS, report);
}

bool HasPermission() { return Push().HasPermission(PERMISSION_NOTIFICATIONS); }

void Initialize() {
  Log("Initialize");
  Push().Listen(OnTokenReceived, OnMessageReceived);
  // Set before the event, so that a handler asking IsInitialized gets true. It says that listening
  // was requested, not that a token has arrived.
  PerLaunch<Listeners>().areStarted = true;
  NuvoEventHandler::MessageInitializedEvent();
}

bool IsInitialized() { return PerLaunch<Listeners>().areStarted; }

void SubscribeTopic(const std::string& topic) {
  Log("Start Subscribed to: " + topic);
  Push().Subscribe(topic, [topic](bool succeeded) {
    if (succeeded) Log("Subscribed to: " + topic + " successfully");
  });
}

void UnsubscribeTopic(const std::string& topic) {
  Push().Unsubscribe(topic, [topic](bool succeeded) {
    Log(fmt::format("Unsubscribe to: {}, result: {}", topic, succeeded));
  });
}

std::vector<std::string> GetSubscribedTopics() {
  // Having nothing stored is a normal state, so it leaves before the parser and logs no error.
  if (!Prefs().HasKey(kTopicsKey)) return {};
  const auto [topics, error] = ParseJsonTexts(Prefs().GetString(kTopicsKey));
  if (!topics) {
    NuvoLogger::LogError(TAG, "获取主题列表失败: " + error);
    return {};
  }
  Log(fmt::format("All Subscribed topics: {}", fmt::join(*topics, ", ")));
  return *topics;
}

}  // namespace sumweave::Nuvolo::FirebaseMessage
