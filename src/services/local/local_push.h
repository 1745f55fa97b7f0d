/*
 * Answers push requests from a script: permission, a fixed token, and then the scripted messages,
 * in that order within Listen. Only the permission is remembered between calls, and listening does
 * not depend on it.
 */
#pragma once

#include "services/local/local_service.h"
#include "services/push_service.h"

namespace sumweave {

// Stands in for push messaging. It answers the request for permission without asking, and brings no messages.
class LocalPush final : public LocalService, public PushService {
 public:
  bool HasPermission(const std::string&) const override { return m_IsGranted; }
  void RequestPermission(const std::string&, std::function<void(PermissionAnswer)> onAnswered) override {
    // Set before the answer is passed on, so HasPermission already agrees with it. Any answer but
    // Granted takes the permission away.
    m_IsGranted = script.answer == PermissionAnswer::Granted;
    Answer(std::move(onAnswered), script.answer);
  }

  void Listen(std::function<void(const std::string&)> onToken,
              std::function<void(const PushMessage&)> onMessage) override {
    Answer(std::move(onToken), "local-push-token");
    // The callback is copied rather than moved, because each message needs it again.
    for (const PushMessage& message : script.messages) Answer(onMessage, message);
  }
  void Subscribe(const std::string&, std::function<void(bool)> onFinished) override {
    Answer(std::move(onFinished), true);
  }
  void Unsubscribe(const std::string&, std::function<void(bool)> onFinished) override {
    Answer(std::move(onFinished), true);
  }

  struct Script {
    PermissionAnswer answer = PermissionAnswer::Granted;
    std::vector<PushMessage> messages;
  } script;

 private:
  bool m_IsGranted = false;
};

}  // namespace sumweave
