#pragma once

#include <functional>
#include <string>
#include <vector>

// Push messaging and the permission to post notifications. What arrives is only logged.
namespace sumweave::Nuvolo::FirebaseMessage {

inline constexpr char TAG[] = "FirebaseMessage";
inline constexpr char PERMISSION_NOTIFICATIONS[] = "android.permission.POST_NOTIFICATIONS";

// `DENIED_APP_OP`: denied, with the request not to ask again.
enum class PermissionResult { GRANTED, DENIED, DENIED_APP_OP };

// Answers at once when the permission is already granted.
void RequestPermission(std::function<void(PermissionResult)> callback);
bool HasPermission();

void Initialize();
bool IsInitialized();

void SubscribeTopic(const std::string& topic);
void UnsubscribeTopic(const std::string& topic);
std::vector<std::string> GetSubscribedTopics();

}  // namespace sumweave::Nuvolo::FirebaseMessage
