#pragma once

#include <string_view>

#include "engine/core/signal.h"

namespace sumweave::Nuvolo {

// Whether an event with that many subscribers is raised. Having too many is reported as a leak.
bool CanInvokeEvent(std::string_view eventName, size_t subscriberCount, size_t limit);

// One event of the hub. Handlers run at once, in the order they subscribed, while their owners live.
template <class... Args>
class HubEvent {
 public:
  static constexpr size_t kUsualLimit = 15;

  explicit HubEvent(std::string_view name, size_t limit = kUsualLimit) : m_Name(name), m_Limit(limit) {}

  void Subscribe(const Object& owner, std::function<void(Args...)> handler) {
    m_Handlers.Connect(owner, std::move(handler));
  }
  // Removes the handler that `owner` added last.
  void Unsubscribe(const Object& owner) { m_Handlers.DisconnectLast(owner); }

  // False, and nobody is called, when there are no subscribers or more than the limit.
  bool Raise(Args... args) const {
    if (!CanInvokeEvent(m_Name, m_Handlers.Count(), m_Limit)) return false;
    m_Handlers.Emit(args...);
    return true;
  }

 private:
  std::string_view m_Name;
  size_t m_Limit;
  Signal<Args...> m_Handlers;
};

}  // namespace sumweave::Nuvolo
