/*
 * The interface through which the game asks for permissions, receives its push token and messages,
 * and joins or leaves topics. HasPermission answers directly; the other requests report through
 * the functions passed to them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

namespace sumweave {

// The last answer is kept apart from a plain denial, so that a caller can tell when asking again
// is pointless.
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

struct PushMessage {
  std::string from;
  std::string to;
  std::map<std::string, std::string> data;
};

// The push-messaging service, and the system's permission to post notifications.
class PushService {
 public:
  virtual ~PushService() = default;

  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission,
                                 std::function<void(PermissionAnswer)> onAnswered) = 0;

  // The token and the messages arrive through separate functions.
  virtual void Listen(std::function<void(const std::string& token)> onToken,
                      std::function<void(const PushMessage&)> onMessage) = 0;
  virtual void Subscribe(const std::string& topic, std::function<void(bool succeeded)> onFinished) = 0;
  virtual void Unsubscribe(const std::string& topic, std::function<void(bool succeeded)> onFinished) = 0;
};

}  // namespace sumweave
